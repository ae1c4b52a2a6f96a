// The main window's pixels at scale 1 against a stored reference and enlarged at 2 and 3, and
// the arrow keys over its grid and button row.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "MainWindowFixture.h"
#include "platform/testing/ScopedValue.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/ToolkitContext.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MainWindowDefinition.h"
#include "ui/MakerDetails.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

// One FNV-1a hash per row over the red, green and blue bytes of its pixels, as
// main-window-rows.txt holds them for docs/main-window.png.
std::vector<std::string> RowHashes(const platform::Image& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height; ++y) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.At(x, y);
      for (const int shift : {16, 8, 0}) hash = (hash ^ ((pixel >> shift) & 0xFF)) * 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    rows.emplace_back(text);
  }
  return rows;
}

std::vector<std::string> ReferenceRows() {
  std::vector<std::string> rows;
  std::ifstream file(TILEBLOOM_MAIN_WINDOW_ROWS);
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.front() != '#') rows.push_back(line);
  }
  return rows;
}

class MainWindowScaleTest : public MainWindowTest {
 protected:
  // The main window's first frame at a device scale.
  platform::Image FirstFrame(int scale) {
    const platform::testing::ScopedValue<platform::ScreenFit> device_scale(toolkit_.Screen(), {.device_scale = scale});
    platform::Image frame;
    PlayMain({[this, &frame] {
      frame = Main().Snapshot();
      ToolkitDriver::PressKey(Key::Escape);
    }});
    return frame;
  }
};

// Every pixel of the scale-1 window stays what the README's picture shows: the scaled drawing
// must not creep into it.
TEST_F(MainWindowScaleTest, FirstFrameAtScaleOneIsTheReferencePicture) {
  const platform::Image frame = FirstFrame(1);
  ASSERT_EQ(frame.width, 303);
  ASSERT_EQ(frame.height, 309);
  const std::vector<std::string> reference = ReferenceRows();
  ASSERT_EQ(reference.size(), 309u) << "cannot read " << TILEBLOOM_MAIN_WINDOW_ROWS;
  const std::vector<std::string> rows = RowHashes(frame);
  std::string differing;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (rows[y] != reference[y]) differing += " " + std::to_string(y);
  }
  EXPECT_TRUE(differing.empty()) << "rows differing from docs/main-window.png:" << differing;
}

// The main window writes no text, so at scale N it is exactly the scale-1 frame with every
// pixel an N x N block: same layout, sharp pictures, N-pixel bevels.
TEST_F(MainWindowScaleTest, FirstFrameAtScalesTwoAndThreeIsTheScaleOneFrameEnlarged) {
  const platform::Image small = FirstFrame(1);
  for (const int scale : {2, 3}) {
    const platform::Image large = FirstFrame(scale);
    ASSERT_EQ(large.width, small.width * scale);
    ASSERT_EQ(large.height, small.height * scale);
    int differing = 0;
    for (int y = 0; y < large.height; ++y) {
      for (int x = 0; x < large.width; ++x) {
        if (large.At(x, y) != small.At(x / scale, y / scale) && differing++ == 0) {
          ADD_FAILURE() << "scale " << scale << ": first difference at (" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_EQ(differing, 0) << "scale " << scale;
  }
}

struct ArrowMove {
  int from;
  Key key;
  int to;
};

// Tiles 11 12 13 14 / 15 .. 18 / 19 .. 22 / 23 .. 26; buttons 3 4 5 6 7 8 10 9 left to right.
// clang-format off
constexpr ArrowMove kArrowMoves[] = {
    {11, Key::Left, 11}, {11, Key::Up, 4}, {11, Key::Right, 12}, {11, Key::Down, 15},
    {14, Key::Right, 14}, {14, Key::Up, 10}, {26, Key::Down, 26}, {26, Key::Right, 26},
    {23, Key::Left, 23}, {23, Key::Down, 23}, {21, Key::Up, 17}, {21, Key::Left, 20},
    {3, Key::Left, 3}, {3, Key::Right, 4}, {3, Key::Up, 3}, {10, Key::Right, 9}, {9, Key::Right, 9},
    {8, Key::Right, 10}, {7, Key::Down, 13}, {9, Key::Down, 14},
};
// clang-format on

TEST_F(MainWindowScaleTest, ArrowKeysMoveTheFocusAcrossTheGridAndTheButtonRow) {
  toolkit_.Screen() = {.device_scale = 2};  // moves go by layout, whatever the scale
  std::vector<Step> steps;
  steps.push_back([this] {
    EXPECT_FALSE(Main().Inspect().FocusMarkShown());
    // The first arrow, with no button or tile focused yet, lands where Tab would, mark and all.
    ToolkitDriver::PressKey(Key::Down);
    ToolkitDriver::Pump(toolkit_);
    EXPECT_EQ(Main().Inspect().Focused(), 3);
    EXPECT_TRUE(Main().Inspect().FocusMarkShown());
    for (const ArrowMove& move : kArrowMoves) {
      Main().SetFocus(move.from);
      ToolkitDriver::PressKey(move.key);
      ToolkitDriver::Pump(toolkit_);
      EXPECT_EQ(Main().Inspect().Focused(), move.to) << "from " << move.from << " key " << static_cast<int>(move.key);
    }
    // Space turns the focused tile; Tab keeps its order by number.
    Main().SetFocus(kFirstTile + 5);
    ToolkitDriver::PressKey(Key::Space);
  });
  steps.push_back([this] {
    EXPECT_EQ(Picture(6), "~6.bmp");
    EXPECT_EQ(TileLook(6), Look::On);
    ToolkitDriver::PressKey(Key::Tab);
    ToolkitDriver::Pump(toolkit_);
    EXPECT_EQ(Main().Inspect().Focused(), kFirstTile + 6);
    ToolkitDriver::PressKey(Key::Escape);
  });
  PlayMain(std::move(steps));
}

// How a frame with a focus mark differs from the same frame without it.
struct MarkChanges {
  int changed = 0;       // pixels that differ
  int outside = 0;       // of them, outside the focused control's box
  int not_inverted = 0;  // of them, not the opposite colour of the pixel under the mark
};

MarkChanges CompareMarked(const platform::Image& unmarked, const platform::Image& marked, const platform::Box& box,
                          int scale) {
  MarkChanges changes;
  for (int y = 0; y < marked.height; ++y) {
    for (int x = 0; x < marked.width; ++x) {
      const std::uint32_t under = unmarked.At(x, y) & 0xFFFFFF;
      const std::uint32_t now = marked.At(x, y) & 0xFFFFFF;
      if (now == under) continue;
      ++changes.changed;
      const bool inside = x >= box.x * scale && x < (box.x + box.width) * scale && y >= box.y * scale &&
                          y < (box.y + box.height) * scale;
      if (!inside) ++changes.outside;
      if (now != (under ^ 0xFFFFFFu)) ++changes.not_inverted;
    }
  }
  return changes;
}

// The focus mark inverts every pixel it covers, so it shows as well on the black tile of the
// colour set as on the yellow one and on the card back; it changes nothing outside the focused
// tile, so at scale 1 the rest of the frame stays the reference picture.
TEST_F(MainWindowScaleTest, FocusMarkInvertsThePixelsUnderItOnDarkAndLightTiles) {
  constexpr int kBackTile = kFirstTile + 15;
  constexpr int kBlackTile = kFirstTile;
  constexpr int kYellowTile = kFirstTile + 1;
  for (const int scale : {1, 2}) {
    const platform::testing::ScopedValue<platform::ScreenFit> device_scale(toolkit_.Screen(), {.device_scale = scale});
    PlayMain({[&] {
      // The first arrow key shows the mark; the focus on the panel hides it again.
      ToolkitDriver::PressKey(Key::Down);
      ToolkitDriver::Pump(toolkit_);
      ASSERT_TRUE(Main().Inspect().FocusMarkShown());
      Main().SetFocus(1);
      ASSERT_FALSE(Main().Inspect().FocusMarkShown());
      if (scale == 1) {
        EXPECT_EQ(RowHashes(Main().Snapshot()), ReferenceRows()) << "the frame without the mark";
      }
      Main().SetPicture(kBlackTile, "~8.bmp");
      Main().SetPicture(kYellowTile, "~4.bmp");
      const platform::Image unmarked = Main().Snapshot();
      ASSERT_EQ(unmarked.At(Main().ControlBox(kBlackTile).x * scale + 30 * scale,
                            Main().ControlBox(kBlackTile).y * scale + 30 * scale) &
                    0xFFFFFF,
                0u);

      std::vector<int> marked_pixels;
      for (const int tile : {kBackTile, kBlackTile, kYellowTile}) {
        Main().SetFocus(tile);
        ASSERT_TRUE(Main().Inspect().FocusMarkShown());
        const platform::Image marked = Main().Snapshot();
        const platform::Box box = Main().ControlBox(tile);
        const auto [changed, outside, not_inverted] = CompareMarked(unmarked, marked, box, scale);
        // Every other pixel of the outline three pixels inside the tile, each an N x N block.
        const int outline = 2 * (box.width - 7) + 2 * (box.height - 7);
        EXPECT_GE(changed, (outline / 2) * scale * scale) << "tile " << tile << " at scale " << scale;
        EXPECT_EQ(outside, 0) << "tile " << tile << " at scale " << scale;
        EXPECT_EQ(not_inverted, 0) << "tile " << tile << " at scale " << scale;
        marked_pixels.push_back(changed);
      }
      // The same mark on every background: none of its pixels is lost on a dark face.
      EXPECT_EQ(marked_pixels[1], marked_pixels[0]) << "the black tile, at scale " << scale;
      EXPECT_EQ(marked_pixels[2], marked_pixels[0]) << "the yellow tile, at scale " << scale;
      ToolkitDriver::PressKey(Key::Escape);
    }});
  }
}

// Every window at one scale: asked for 2 on a 1024 x 768 screen, where the licence box would not
// fit at 2, the main window, About and the licence box all open at the scale where all three fit,
// the licence box with its whole text.
TEST_F(MainWindowScaleTest, LicenseBoxOpensAtTheScaleOfTheWindowsBelowIt) {
  toolkit_.Screen() = {.device_scale = 2, .usable = {1024, 768}};
  int main_scale = 0;
  int about_scale = 0;
  PlayMain({
      [&] {
        main_scale = Main().DeviceScale();
        ClickControl(kAboutButton);
      },
      [&] {
        platform::Window* about = ToolkitProbe::TopWindow(toolkit_);
        ASSERT_NE(about, nullptr);
        ASSERT_NE(about, &Main());
        about_scale = about->DeviceScale();
        ClickCentre(*about, kLicenseButton);
      },
      [&] {
        const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->window->DeviceScale(), about_scale);
        const platform::Box client = box->window->ClientBox();
        EXPECT_LE(client.height * box->window->DeviceScale(), 768) << "the licence box fits the screen";
        // Whole, not cut to fit: its last line is the licence's last line.
        ASSERT_FALSE(box->lines.empty());
        const std::string_view last_line = kLicenseText.substr(kLicenseText.rfind('|') + 1);
        EXPECT_EQ(box->lines.back(), last_line);
        ToolkitDriver::PressKey(Key::Enter);
      },
      [] { ToolkitDriver::PressKey(Key::Escape); },
      [] { ToolkitDriver::PressKey(Key::Escape); },
  });
  EXPECT_EQ(about_scale, main_scale);
}

}  // namespace
}  // namespace tilebloom::ui
