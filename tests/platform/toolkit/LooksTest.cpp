// Pixels read back from the canvas for the looks that matter.
#include <gtest/gtest.h>

#include <array>

#include "SampleWindows.h"
#include "ToolkitFixture.h"
#include "platform/testing/ToolkitDriver.h"

namespace tilebloom::platform {
namespace {

using testing::Key;
using testing::MemoryPictureSource;
using testing::ToolkitDriver;

constexpr std::uint32_t kYellow = 0xFFFF80;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kFace = 0xC0C0C0;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kBlack = 0x000000;

class LooksTest : public ToolkitTest {
 protected:
  void SetUp() override { OpenAndSettle(window_); }
  std::array<std::uint8_t, 16> latches_{};
  Window window_{toolkit_, tilebloom::testing::SampleWindows::Board(), latches_};
};

TEST_F(LooksTest, PanelHasASunkenEdgeAroundItsFill) {
  const Image shot = window_.Snapshot();
  const Box panel = window_.ControlBox(1);
  const int right = panel.x + panel.width - 1;
  const int bottom = panel.y + panel.height - 1;
  EXPECT_EQ(PixelAt(shot, panel.x, panel.y + 20), kGrey);       // outer, lowered: shadow top-left
  EXPECT_EQ(PixelAt(shot, panel.x + 1, panel.y + 20), kBlack);  // inner: dark shadow
  EXPECT_EQ(PixelAt(shot, right, panel.y + 20), kWhite);        // outer bottom-right: highlight
  EXPECT_EQ(PixelAt(shot, right - 1, panel.y + 20), kFace);     // inner bottom-right: light
  EXPECT_EQ(PixelAt(shot, panel.x + 20, bottom), kWhite);
  EXPECT_EQ(PixelAt(shot, panel.x + 2, panel.y + 3), 0xFF0000u);  // the red fill
  EXPECT_EQ(PixelAt(shot, panel.x - 1, panel.y + 20), kYellow);   // the window's background
}

TEST_F(LooksTest, FlatButtonShowsItsBorderOnlyUnderThePointerAndSinksWhileHeld) {
  const Box box = window_.ControlBox(5);
  const int mid_y = box.y + box.height / 2;
  const std::uint32_t icon = MemoryPictureSource::ColourOf("b5.ico") & 0xFFFFFF;
  Image shot = window_.Snapshot();
  EXPECT_EQ(PixelAt(shot, box.x, mid_y), kYellow);
  EXPECT_EQ(PixelAt(shot, box.x + box.width - 1, mid_y), kYellow);
  EXPECT_EQ(PixelAt(shot, box.x + 2, mid_y), kYellow);  // transparent background
  EXPECT_EQ(PixelAt(shot, box.x + box.width / 2, mid_y), icon);

  const auto [x, y] = Centre(window_, 5);
  ToolkitDriver::MouseMove(window_, x, y);
  ToolkitDriver::Pump(toolkit_);
  shot = window_.Snapshot();
  EXPECT_EQ(PixelAt(shot, box.x, mid_y), kWhite);
  EXPECT_EQ(PixelAt(shot, box.x + box.width - 1, mid_y), kGrey);
  EXPECT_EQ(PixelAt(shot, box.x + 2, mid_y), kYellow);

  ToolkitDriver::MouseDown(window_, x, y);
  ToolkitDriver::Pump(toolkit_);
  shot = window_.Snapshot();
  EXPECT_EQ(PixelAt(shot, box.x, mid_y), kGrey);
  EXPECT_EQ(PixelAt(shot, box.x + box.width - 1, mid_y), kWhite);
  ToolkitDriver::MouseUp(window_, x, y);
  Drain(window_);

  // An icon is centred, unscaled: 32 pixels wide whatever the button's size.
  const int icon_left = box.x + (box.width - 32) / 2;
  shot = window_.Snapshot();
  EXPECT_EQ(PixelAt(shot, icon_left + 1, mid_y), icon);
  EXPECT_EQ(PixelAt(shot, icon_left + 31, mid_y), icon);
  EXPECT_NE(PixelAt(shot, icon_left + 32, mid_y), icon);
  EXPECT_NE(PixelAt(shot, icon_left - 1, mid_y), icon);
}

TEST_F(LooksTest, TileOffIsRaisedAndOnIsSunkenWithDitherAndAShiftedPicture) {
  const Box box = window_.ControlBox(11);
  const std::uint32_t back = MemoryPictureSource::ColourOf("tile.bmp") & 0xFFFFFF;
  const int left = box.x + (box.width - 55) / 2;  // first column of the picture when off
  const int mid_y = box.y + box.height / 2;
  Image shot = window_.Snapshot();
  EXPECT_EQ(PixelAt(shot, box.x, box.y), kWhite);
  EXPECT_EQ(PixelAt(shot, box.x + box.width - 1, mid_y), kBlack);
  EXPECT_EQ(PixelAt(shot, left, mid_y), back);
  EXPECT_EQ(PixelAt(shot, left - 1, mid_y), kFace);
  EXPECT_EQ(PixelAt(shot, box.x + 2, box.y + 2), kFace);
  EXPECT_EQ(PixelAt(shot, box.x + 2, box.y + 3), kFace);

  latches_[0] = 1;
  window_.Redisplay();
  shot = window_.Snapshot();
  EXPECT_EQ(PixelAt(shot, box.x, box.y), kGrey);
  EXPECT_EQ(PixelAt(shot, box.x + 1, box.y + 1), kBlack);
  EXPECT_EQ(PixelAt(shot, box.x + box.width - 1, mid_y), kWhite);
  const std::uint32_t uncovered = PixelAt(shot, left, mid_y);
  EXPECT_TRUE(uncovered == kWhite || uncovered == kFace) << std::hex << uncovered;
  EXPECT_NE(PixelAt(shot, left, mid_y), back);
  EXPECT_EQ(PixelAt(shot, left + 1, mid_y), back);
  EXPECT_EQ(PixelAt(shot, left + 55, mid_y), back);
  // Dither: neighbouring pixels beside the picture alternate white and face.
  const std::uint32_t a = PixelAt(shot, box.x + 2, box.y + 2);
  const std::uint32_t b = PixelAt(shot, box.x + 3, box.y + 2);
  const std::uint32_t c = PixelAt(shot, box.x + 2, box.y + 3);
  EXPECT_NE(a, b);
  EXPECT_EQ(b, c);
  EXPECT_TRUE((a == kWhite && b == kFace) || (a == kFace && b == kWhite));
}

TEST_F(LooksTest, FocusMarkIsADottedRectangleInsideTheFocusedControlOnceTheKeyboardIsUsed) {
  const Box box = window_.ControlBox(11);
  // Dots of the mark: pixels of the line three in that are the inverse of the unmarked ones.
  auto dots_on_top_line = [&](const Image& shot, const Image& unmarked) {
    int dots = 0;
    for (int x = box.x + 3; x < box.x + box.width - 3; ++x) {
      const std::uint32_t under = PixelAt(unmarked, x, box.y + 3);
      dots += PixelAt(shot, x, box.y + 3) == (under ^ 0xFFFFFFu) ? 1 : 0;
    }
    return dots;
  };
  window_.SetFocus(11);
  window_.Redisplay();
  const Image unmarked = window_.Snapshot();
  EXPECT_EQ(dots_on_top_line(unmarked, unmarked), 0);  // no mark before the keyboard is used
  window_.SetFocus(10);
  ToolkitDriver::PressKey(Key::Tab);
  ToolkitDriver::Pump(toolkit_);
  ASSERT_EQ(window_.Focus(), 11);
  window_.Redisplay();
  const Image shot = window_.Snapshot();
  const int dots = dots_on_top_line(shot, unmarked);
  EXPECT_GE(dots, (box.width - 6) / 2 - 1);
  EXPECT_LE(dots, (box.width - 6) / 2 + 1);
  EXPECT_NE(PixelAt(shot, box.x + 3, box.y + 3), PixelAt(shot, box.x + 4, box.y + 3));
}

// A redisplay skips a window whose looks are unchanged; a look names its picture by address, so a
// new picture must never be mistaken for the freed one it replaced at the same address.
TEST_F(LooksTest, NewPictureAtTheAddressOfAFreedOneIsShown) {
  auto solid = [](std::uint32_t colour) {
    auto image = std::make_shared<Image>();
    image->width = image->height = 55;
    image->pixels.assign(std::size_t{55} * 55, 0xFF000000u | colour);
    return image;
  };
  const auto [x, y] = Centre(window_, 16);
  window_.SetPictureImage(16, solid(0x0000FF));
  window_.Redisplay();
  ASSERT_EQ(PixelAt(window_.Inspect().Presented(), x, y), 0x0000FFu);

  window_.SetPictureImage(16, nullptr);          // the blue picture's last owner lets go
  window_.SetPictureImage(16, solid(0x00FF00));  // the allocator hands out a freed block of that size first
  window_.Redisplay();
  EXPECT_EQ(PixelAt(window_.Inspect().Presented(), x, y), 0x00FF00u);
}

TEST_F(ToolkitTest, TextIsDrawnOnTheBackgroundWithoutABoxOfItsOwn) {
  Window window(toolkit_, tilebloom::testing::SampleWindows::Card());
  OpenAndSettle(window);
  const Image shot = window.Snapshot();
  for (int control : {3, 4, 5, 6}) {
    const Box box = window.ControlBox(control);
    int panel = 0;
    int ink = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) {
        const std::uint32_t pixel = PixelAt(shot, x, y);
        EXPECT_NE(pixel, kYellow) << control;
        if (pixel == kBlack) ++panel;
        if (pixel != kBlack) ++ink;
      }
    }
    EXPECT_GT(panel, ink) << control;  // mostly the panel shows through
    EXPECT_GT(ink, 20) << control;
  }
  // The link lines are cyan and underlined: a full cyan row near the bottom of the line.
  const Box web = window.ControlBox(6);
  bool underline = false;
  for (int y = web.y; y < web.y + web.height; ++y) {
    int cyan = 0;
    for (int x = web.x; x < web.x + web.width; ++x) cyan += PixelAt(shot, x, y) == 0x00FFFFu ? 1 : 0;
    underline = underline || cyan >= web.width - 2;
  }
  EXPECT_TRUE(underline);
}

// The outer ring of a push button: the dark outline all round, or the raised bevel's white top
// and left with black bottom and right.
enum class Ring { Outline, Raised };

Ring RingOf(const Image& shot, const Box& box) {
  const int right = box.x + box.width - 1;
  const int bottom = box.y + box.height - 1;
  const std::uint32_t left_side = PixelAt(shot, box.x, box.y + box.height / 2);
  const std::uint32_t top_side = PixelAt(shot, box.x + box.width / 2, box.y);
  EXPECT_EQ(PixelAt(shot, right, box.y + box.height / 2), kBlack);
  EXPECT_EQ(PixelAt(shot, box.x + box.width / 2, bottom), kBlack);
  EXPECT_EQ(left_side, top_side);
  return left_side == kBlack ? Ring::Outline : Ring::Raised;
}

TEST_F(ToolkitTest, ThreeDimensionalButtonIsGreyWithARaisedBevelAndTheDefaultOutline) {
  WindowDef def = tilebloom::testing::SampleWindows::Card();
  def.controls[6].default_button = true;  // the licence button, grey and three-dimensional
  ControlDef other = def.controls[6];
  other.default_button = false;
  other.x += 40;
  def.controls.push_back(other);  // control 9, beside it
  Window window(toolkit_, def);
  OpenAndSettle(window);
  const Box licence = window.ControlBox(7);
  const Box plain = window.ControlBox(9);

  Image shot = window.Snapshot();
  EXPECT_EQ(RingOf(shot, licence), Ring::Outline);
  // Inside the outline the raised bevel and the grey face.
  EXPECT_EQ(PixelAt(shot, licence.x + 1, licence.y + 3), kWhite);
  EXPECT_EQ(PixelAt(shot, licence.x + licence.width - 2, licence.y + 3), kBlack);
  EXPECT_EQ(PixelAt(shot, licence.x + 3, licence.y + 3), kFace);
  EXPECT_EQ(RingOf(shot, plain), Ring::Raised);
  EXPECT_EQ(PixelAt(shot, plain.x + 2, plain.y + 3), kFace);

  // A push button with the focus takes the outline from the default button.
  window.SetFocus(9);
  shot = window.Snapshot();
  EXPECT_EQ(RingOf(shot, licence), Ring::Raised);
  EXPECT_EQ(RingOf(shot, plain), Ring::Outline);
}

}  // namespace
}  // namespace tilebloom::platform
