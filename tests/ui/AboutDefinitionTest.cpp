// The About window's definition as data, and how it looks once open.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "AboutFixture.h"
#include "platform/services/Image.h"
#include "platform/testing/ToolkitDriver.h"
#include "ui/AboutWindow.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MakerDetails.h"

namespace tilebloom::ui {
namespace {

using platform::ControlDef;
using platform::ControlKind;
using platform::kNatural;
using platform::Rgb;
using platform::testing::ToolkitDriver;

TEST(AboutDefinition, WindowAttributes) {
  const platform::WindowDef& def = AboutWindowDefinition();
  EXPECT_FALSE(def.caption.has_value());  // no title bar
  EXPECT_EQ(def.width, 155);
  EXPECT_EQ(def.height, 124);
  EXPECT_EQ(def.font.family, "Arial");
  EXPECT_EQ(def.font.points, 8);
  EXPECT_EQ(def.font.weight, 400);
  EXPECT_FALSE(def.font.italic);
  EXPECT_FALSE(def.font.underline);
  EXPECT_EQ(def.background, (Rgb{255, 255, 128}));
  EXPECT_FALSE(def.auto_redisplay);
}

struct FontRow {
  int points;
  int weight;
  bool underline;
};

struct ControlRow {
  int number;
  ControlKind kind;
  int x, y, width, height;
  std::optional<FontRow> font;  // none: the window's font
  std::optional<Rgb> colour;
  bool transparent;
};

constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kCyan{0, 255, 255};

TEST(AboutDefinition, ControlsTable) {
  const ControlRow rows[] = {
      {1, ControlKind::Panel, 3, 3, 148, 94, std::nullopt, std::nullopt, false},
      {2, ControlKind::Image, 53, 8, kNatural, kNatural, std::nullopt, std::nullopt, false},
      {3, ControlKind::Text, 12, 54, kNatural, kNatural, FontRow{8, 700, false}, kGrey, true},
      {4, ControlKind::Text, 16, 65, kNatural, kNatural, FontRow{8, 700, false}, kGrey, true},
      {5, ControlKind::Text, 21, 73, kNatural, kNatural, FontRow{10, 700, true}, kCyan, true},
      {6, ControlKind::Text, 29, 85, kNatural, 10, FontRow{8, 700, true}, kCyan, true},
      {7, ControlKind::PushButton, 4, 103, 35, 13, std::nullopt, std::nullopt, false},
      {8, ControlKind::PushButton, 122, 99, 29, 21, std::nullopt, std::nullopt, false},
  };
  const auto& controls = AboutWindowDefinition().controls;
  ASSERT_EQ(controls.size(), std::size(rows));
  for (const ControlRow& row : rows) {
    SCOPED_TRACE("control " + std::to_string(row.number));
    const ControlDef& c = controls[static_cast<std::size_t>(row.number - 1)];
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_EQ(c.x, row.x);
    EXPECT_EQ(c.y, row.y);
    EXPECT_EQ(c.width, row.width);
    EXPECT_EQ(c.height, row.height);
    ASSERT_EQ(c.font.has_value(), row.font.has_value());
    if (row.font) {
      EXPECT_EQ(c.font->family, "Arial");
      EXPECT_EQ(c.font->points, row.font->points);
      EXPECT_EQ(c.font->weight, row.font->weight);
      EXPECT_EQ(c.font->underline, row.font->underline);
      EXPECT_FALSE(c.font->italic);
    }
    EXPECT_EQ(c.text_colour, row.colour);
    EXPECT_EQ(c.transparent, row.transparent);
    EXPECT_EQ(c.text.find('&'), std::string::npos) << "no access keys";
    EXPECT_TRUE(c.cursor.empty()) << "the definition's controls show the arrow";
  }
}

TEST(AboutDefinition, ContentsOfEachControl) {
  const auto& c = AboutWindowDefinition().controls;
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[0].fill, (Rgb{0, 0, 0}));
  EXPECT_TRUE(c[0].sunken_edge);
  EXPECT_EQ(c[1].picture, "logo.gif");
  EXPECT_EQ(c[2].text, kPostalLine);
  EXPECT_EQ(c[3].text, kPhoneLine);
  EXPECT_EQ(c[4].text, kMailAddress);
  EXPECT_EQ(c[5].text, kWebHost);
  // License: an ordinary three-dimensional button with a word and nothing else.
  EXPECT_EQ(c[6].text, "License");
  EXPECT_TRUE(c[6].picture.empty());
  EXPECT_TRUE(c[6].tooltip.empty());
  EXPECT_FALSE(c[6].flat);
  EXPECT_FALSE(c[6].default_button);
  EXPECT_FALSE(c[6].close_action);
  // Return: flat exit icon, default button, closes the window.
  EXPECT_TRUE(c[7].text.empty());
  EXPECT_EQ(c[7].picture, "Exit.ico");
  EXPECT_EQ(c[7].tooltip, "Return");
  EXPECT_TRUE(c[7].flat);
  EXPECT_TRUE(c[7].default_button);
  EXPECT_TRUE(c[7].close_action);
}

TEST(AboutDefinition, LinksOpenTheShownAddresses) {
  EXPECT_EQ(kMailLink.size(), 30u);
  EXPECT_EQ(kWebLink.size(), 29u);
  EXPECT_EQ(std::string(kMailLink), "mailto:" + std::string(kMailAddress));
  EXPECT_EQ(std::string(kWebLink), "http://" + std::string(kWebHost));
}

using AboutLooks = AboutTest;

bool IsCyan(std::uint32_t pixel) {
  const auto r = (pixel >> 16) & 0xFF;
  const auto g = (pixel >> 8) & 0xFF;
  const auto b = pixel & 0xFF;
  return r < 64 && g > 128 && b > 128;
}

// The pixels inside a box of the picture whose colour, alpha aside, is `colour`.
int CountColour(const platform::Image& shot, const platform::Box& box, std::uint32_t colour) {
  int count = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) count += (shot.At(x, y) & 0xFFFFFF) == colour ? 1 : 0;
  }
  return count;
}

// The longest run of cyan pixels along any row of a box of the picture.
int WidestCyanRun(const platform::Image& shot, const platform::Box& box) {
  int widest_run = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    int run = 0;
    for (int x = box.x; x < box.x + box.width; ++x) {
      run = IsCyan(shot.At(x, y) & 0xFFFFFF) ? run + 1 : 0;
      widest_run = std::max(widest_run, run);
    }
  }
  return widest_run;
}

// The open window: pictures found, natural sizes, and pixels read back from the canvas.
TEST_F(AboutLooks, OpenWindowShowsItsPartsOnTheBlackPanel) {
  Script({[&] {
    platform::Window& about = Top();
    const platform::Image shot = about.Snapshot();
    const auto pixel = [&](int x, int y) { return shot.At(x, y) & 0xFFFFFF; };

    EXPECT_TRUE(about.Inspect().HasPicture(2)) << "logo";
    EXPECT_EQ(about.ControlBox(2).width, 72);
    EXPECT_EQ(about.ControlBox(2).height, 76);
    EXPECT_TRUE(about.Inspect().HasPicture(8)) << "exit icon";

    // Rim and bottom strip pale yellow, panel black inside its edge.
    const platform::Box panel = about.ControlBox(1);
    EXPECT_EQ(pixel(1, 1), 0xFFFF80u);
    EXPECT_EQ(pixel(2, shot.height - 2), 0xFFFF80u);
    EXPECT_EQ(pixel(panel.x + 3, panel.y + 3), 0x000000u);
    EXPECT_NE(pixel(panel.x, panel.y), 0x000000u) << "sunken edge";

    // Each text line stands on black, no box of the window colour behind it.
    for (int line = 3; line <= 6; ++line) {
      const platform::Box box = about.ControlBox(line);
      ASSERT_GT(box.width, 0);
      EXPECT_EQ(CountColour(shot, box, 0xFFFF80u), 0) << "line " << line;
    }
    // The grey lines have light grey glyphs; the links a cyan underline across the text.
    for (int line = 3; line <= 4; ++line) {
      EXPECT_GT(CountColour(shot, about.ControlBox(line), 0xC0C0C0u), 0) << "line " << line;
    }
    for (int line = 5; line <= 6; ++line) {
      const platform::Box box = about.ControlBox(line);
      EXPECT_GE(WidestCyanRun(shot, box), box.width * 9 / 10) << "underline of line " << line;
    }
    // The lines step to the right one below the other, as the definition places them.
    for (int line = 4; line <= 6; ++line) {
      EXPECT_GT(about.ControlBox(line).x, about.ControlBox(line - 1).x);
      EXPECT_GT(about.ControlBox(line).y, about.ControlBox(line - 1).y);
    }
    ToolkitDriver::PressKey(platform::testing::Key::Escape);
  }});
  AboutWindow(program_);
}

// The web line keeps its 10 units whatever its font; the mail line follows its larger font.
TEST_F(AboutLooks, LineHeights) {
  Script({[&] {
    platform::Window& about = Top();
    const platform::Box web = about.ControlBox(kWebLine);
    const platform::Box mail = about.ControlBox(kMailLine);
    const platform::Box grey = about.ControlBox(3);
    // The License button is 13 units high; 10 units are 10/13 of it.
    const int units_10 = (about.ControlBox(kLicenseButton).height * 10 + 6) / 13;
    EXPECT_NEAR(web.height, units_10, 1);
    EXPECT_GT(mail.height, grey.height) << "10 points against 8";
    ToolkitDriver::PressKey(platform::testing::Key::Escape);
  }});
  AboutWindow(program_);
}

TEST_F(AboutLooks, OnlyReturnHasATooltip) {
  Script({[&] {
            platform::Window& about = Top();
            auto [lx, ly] = Centre(about, kLicenseButton);
            ToolkitDriver::MouseMove(about, lx, ly);
          },
          [&] {
            ToolkitDriver::AdvanceClock(toolkit_, 2000);
            ToolkitDriver::Pump(toolkit_);
            EXPECT_EQ(Top().Inspect().Tooltip(), "");
            auto [rx, ry] = Centre(Top(), kReturnButton);
            ToolkitDriver::MouseMove(Top(), rx, ry);
          },
          [&] {
            ToolkitDriver::AdvanceClock(toolkit_, 2000);
            ToolkitDriver::Pump(toolkit_);
            EXPECT_EQ(Top().Inspect().Tooltip(), "Return");
            ToolkitDriver::PressKey(platform::testing::Key::Escape);
          }});
  AboutWindow(program_);
}

}  // namespace
}  // namespace tilebloom::ui
