// Every text of every window and box is drawn whole at scales 1, 2 and 3 in every language: the
// font at N times its size is not exactly N times as wide, and a box measured at scale 1 cut the
// last digit of the time at scale 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LanguageFixture.h"
#include "platform/services/Translate.h"
#include "platform/testing/ScopedValue.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/ToolkitContext.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MakerDetails.h"
#include "ui/WindowGameHost.h"

namespace tilebloom::ui {
namespace {

using platform::Box;
using platform::Image;
using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

// The screen pixels where two pictures of one size differ, outside the device box of `box`.
int DifferencesOutside(const Image& a, const Image& b, const Box& box, int scale) {
  int outside = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const bool inside = x >= box.x * scale && x < (box.x + box.width) * scale && y >= box.y * scale &&
                          y < (box.y + box.height) * scale;
      if (!inside && a.At(x, y) != b.At(x, y)) ++outside;
    }
  }
  return outside;
}

// Each text control of `window` is painted as it is, then again in a box reaching to the
// window's right and bottom edges: any pixel of the second picture outside the first box is a
// piece of a glyph the first box cut. The text must also lie inside the window.
void ExpectTextsWhole(platform::Window& window, const std::vector<int>& texts, const std::string& where) {
  const int scale = window.DeviceScale();
  const Box client = window.ClientBox();
  for (const int control : texts) {
    const Box box = window.ControlBox(control);
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= client.width && box.y + box.height <= client.height)
        << where << ": text " << control << " reaches out of the window";
    const Image drawn = window.Snapshot();
    window.SetControlBox(control, {box.x, box.y, client.width - box.x, client.height - box.y});
    const Image whole = window.Snapshot();
    window.SetControlBox(control, box);
    ASSERT_EQ(drawn.width, whole.width);
    EXPECT_EQ(DifferencesOutside(drawn, whole, box, scale), 0)
        << where << ": text " << control << " is cut at the edge of its " << box.width << " x " << box.height
        << " box at scale " << scale;
  }
}

// A button's label at the scale it is drawn, inside the button's focus mark.
void ExpectLabelInside(const platform::Window& window, int button, const std::string& label, const std::string& where) {
  std::string shown = label;
  shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
  const int scale = window.DeviceScale();
  platform::Font* font = window.Toolkit().Fonts().Get(platform::WindowDef{}.font, scale);
  ASSERT_NE(font, nullptr);
  const Box box = window.ControlBox(button);
  EXPECT_LE(font->TextWidth(shown), (box.width - 6) * scale) << where << ": \"" << shown << "\" at scale " << scale;
  EXPECT_LE(font->Height(), (box.height - 4) * scale) << where << ": \"" << shown << "\" at scale " << scale;
}

class TextFits : public LanguageTest {
 protected:
  static void SetLanguage(const std::string& language) {
    setenv("LANGUAGE", language.c_str(), 1);
    StartTranslation();
  }
  void TearDown() override {
    unsetenv("LANGUAGE");
    LanguageTest::TearDown();
  }

  // Shows a message box through `show` and checks every line and button of it.
  void CheckBox(const std::function<void()>& show, const std::string& where) {
    Script({[&] {
      const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
      ASSERT_TRUE(box.has_value()) << where;
      const int first_line = 2 + static_cast<int>(box->buttons.size());
      std::vector<int> lines;
      for (std::size_t i = 0; i < box->lines.size(); ++i) lines.push_back(first_line + static_cast<int>(i));
      ExpectTextsWhole(*box->window, lines, where);
      for (std::size_t i = 0; i < box->buttons.size(); ++i) {
        ExpectLabelInside(*box->window, 2 + static_cast<int>(i), box->buttons[i], where);
      }
      ToolkitDriver::PressKey(Key::Enter);
    }});
    show();
  }
};

TEST_F(TextFits, EveryTextIsDrawnWholeAtScalesOneToThreeInEveryLanguage) {
  std::vector<std::string> languages = Languages();
  ASSERT_GE(languages.size(), 6u);
  languages.insert(languages.begin(), "en");
  for (const std::string& language : languages) {
    SetLanguage(language);
    for (const int scale : {1, 2, 3}) {
      const platform::testing::ScopedValue<platform::ScreenFit> device_scale(toolkit_.Screen(),
                                                                             {.device_scale = scale});
      const std::string where = language + " at scale " + std::to_string(scale);

      platform::Window about(toolkit_, AboutWindowDefinition());
      ASSERT_EQ(about.DeviceScale(), scale);
      ExpectTextsWhole(about, {3, 4, kMailLine, kWebLine}, "About, " + where);  // the four contact lines
      ExpectLabelInside(about, kLicenseButton, platform::Tr("License"), "About, " + where);

      // The two widest times a game shows: two digits of hours, and the blank before one digit.
      for (const auto& game : {std::pair{3'600'001, "10:00:00"}, std::pair{3'599'901, " 9:59:59"}}) {
        CheckBox(
            [this, &game] {
              WindowGameHost host(program_);
              host.GameWon(game.first);
            },
            "the congratulation with \"" + std::string(game.second) + "\", " + where);
      }
      CheckBox(
          [this] {
            platform::ShowMessageBox(toolkit_, kLicenseText, platform::Tr("License Agreement"), "",
                                     platform::MessageButtons::Ok, platform::MessageAnswer::Ok);
          },
          "the licence box, " + where);
    }
  }
}

}  // namespace
}  // namespace tilebloom::ui
