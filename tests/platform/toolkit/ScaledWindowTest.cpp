// Windows at device scales 1, 2 and 3: sizes, enlarged pictures, clicks on block edges, tooltips, text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "SampleWindows.h"
#include "ToolkitFixture.h"
#include "platform/testing/ScopedValue.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"

namespace tilebloom::platform {
namespace {

using testing::ToolkitDriver;
using testing::ToolkitProbe;

constexpr int kTile = 16;       // a tile in the grid's second row and column
constexpr int kTileBelow = 20;  // the tiles touch vertically
constexpr int kButton = 9;      // the rightmost icon button, at the window's right edge

// A 55 by 55 picture in which every pixel has a colour of its own, and a see-through corner.
std::shared_ptr<const Image> Pattern() {
  auto image = std::make_shared<Image>();
  image->width = image->height = 55;
  for (int y = 0; y < 55; ++y) {
    for (int x = 0; x < 55; ++x) image->pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x << 16 | y << 8));
  }
  image->pixels[0] = 0;
  return image;
}

class ScaledWindowTest : public ToolkitTest, public ::testing::WithParamInterface<int> {
 protected:
  // The board at a scale, with a patterned tile that is on and has the focus mark.
  struct Board {
    Board(ToolkitContext& toolkit, int scale)
        : device_scale(toolkit.Screen(), {.device_scale = scale}),
          window(toolkit, tilebloom::testing::SampleWindows::Board(), latches) {
      window.SetPictureImage(kTile, Pattern());
      latches[kTile - 11] = 1;
      window.SetFocus(kTile);
      window.ShowFocusCues();
      OpenAndSettle(window);
    }
    testing::ScopedValue<ScreenFit> device_scale;
    std::array<std::uint8_t, 16> latches{};
    Window window;
  };
};

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindowTest, ::testing::Values(1, 2, 3));

// Same layout, every pixel a block: the window without text is the scale-1 one enlarged, the
// system window N times as large, the tile's picture each source pixel an N x N block.
TEST_P(ScaledWindowTest, WindowIsTheScaleOneWindowWithEveryPixelABlock) {
  const int n = GetParam();
  const Image small = Board(toolkit_, 1).window.Snapshot();
  Board board(toolkit_, n);
  const Window& window = board.window;
  EXPECT_EQ(window.DeviceScale(), n);
  EXPECT_EQ(window.ClientBox(), (Box{0, 0, 303, 309}));  // layout pixels stay those of scale 1
  EXPECT_EQ(window.ControlBox(kTile), Board(toolkit_, 1).window.ControlBox(kTile));
  const Box system = window.Inspect().SystemBox();
  EXPECT_EQ(system.width, 303 * n);
  EXPECT_EQ(system.height, 309 * n);

  const Image large = window.Snapshot();
  ASSERT_EQ(large.width, small.width * n);
  ASSERT_EQ(large.height, small.height * n);
  int differing = 0;
  for (int y = 0; y < large.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      if (large.At(x, y) != small.At(x / n, y / n) && differing++ == 0) {
        ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(window.Inspect().Presented().pixels, large.pixels);

  // The picture, centred in the tile and pressed in by one layout pixel, in device pixels.
  const Box tile = window.ControlBox(kTile);
  const int left = (tile.x + (tile.width - 55) / 2 + 1) * n;
  const int top = (tile.y + (tile.height - 55) / 2 + 1) * n;
  for (const auto& [sx, sy] : {std::pair{1, 1}, std::pair{30, 20}, std::pair{50, 45}}) {
    for (int dy = 0; dy < n; ++dy) {
      for (int dx = 0; dx < n; ++dx) {
        EXPECT_EQ(PixelAt(large, left + sx * n + dx, top + sy * n + dy), static_cast<std::uint32_t>(sx << 16 | sy << 8))
            << "source (" << sx << ", " << sy << ") block pixel (" << dx << ", " << dy << ")";
      }
    }
  }
}

// Screen pixels map back to layout pixels by whole blocks: the first and the last screen pixel
// of a tile hit it, the pixel just outside does not.
TEST_P(ScaledWindowTest, ClicksOnTheFirstAndLastPixelOfATileHitItAndJustOutsideMisses) {
  const int n = GetParam();
  Board board(toolkit_, n);
  Window& window = board.window;
  const Box tile = window.ControlBox(kTile);
  const int first_x = tile.x * n;
  const int first_y = tile.y * n;
  const int last_x = (tile.x + tile.width) * n - 1;
  const int last_y = (tile.y + tile.height) * n - 1;
  struct Case {
    int x, y, hit;
  };
  for (const Case& click : {Case{first_x, first_y, kTile}, Case{last_x, last_y, kTile}, Case{first_x, last_y, kTile},
                            Case{last_x + 1, last_y, 0}, Case{first_x - 1, first_y, 0},
                            Case{last_x, last_y + 1, kTileBelow}, Case{first_x, first_y - 1, kTile - 4}}) {
    ToolkitDriver::Click(window, click.x, click.y);
    const std::vector<Event> events = Drain(window);
    if (click.hit == 0) {
      EXPECT_TRUE(events.empty()) << "(" << click.x << ", " << click.y << ")";
    } else {
      ASSERT_EQ(events.size(), 1u) << "(" << click.x << ", " << click.y << ")";
      EXPECT_EQ(events[0].control, click.hit) << "(" << click.x << ", " << click.y << ")";
    }
  }
}

// A window without a title bar draws our own frame, which scales with it: screen pixels are
// counted from the frame's outer edge, and the License button's first and last screen pixels
// hit it at every scale while the pixels just outside miss.
TEST_P(ScaledWindowTest, ClicksInAFramelessWindowHitByWholeBlocksInsideTheScaledFrame) {
  const int n = GetParam();
  const testing::ScopedValue<ScreenFit> device_scale(toolkit_.Screen(), {.device_scale = n});
  Window card(toolkit_, tilebloom::testing::SampleWindows::Card());
  OpenAndSettle(card);
  ASSERT_EQ(card.DeviceScale(), n);
  const Box system = card.Inspect().SystemBox();
  const Box client = card.ClientBox();
  // The frame: the system window is the client area plus it on every side, all of it scaled.
  const int frame = (system.width - client.width * n) / 2;
  ASSERT_GT(frame, 0);
  EXPECT_EQ(frame % n, 0);
  EXPECT_EQ(system.height, client.height * n + 2 * frame);

  constexpr int kLicense = 7;
  const Box button = card.ControlBox(kLicense);
  const int first_x = button.x * n;
  const int first_y = button.y * n;
  const int last_x = (button.x + button.width) * n - 1;
  const int last_y = (button.y + button.height) * n - 1;
  struct Case {
    int x, y;
    bool hit;
  };
  for (const Case click : {Case{first_x, first_y, true}, Case{last_x, last_y, true}, Case{first_x - 1, first_y, false},
                           Case{last_x + 1, last_y, false}, Case{first_x, last_y + 1, false}}) {
    ToolkitDriver::Click(card, click.x, click.y);
    const std::vector<Event> events = Drain(card);
    const bool hit = events.size() == 1 && events[0].number == kAccepted && events[0].control == kLicense;
    EXPECT_EQ(hit, click.hit) << "(" << click.x << ", " << click.y << ") at scale " << n;
  }
}

// A window that would not fit the usable area at the desktop's scale takes the largest scale
// that fits, down to 1: the board (303 by 309 pixels at 1) on a screen 700 by 700.
TEST_F(ToolkitTest, WindowLowersItsScaleUntilItFitsTheUsableArea) {
  struct Case {
    int desktop_scale;
    PixelSize usable;
    int expected;
  };
  for (const Case c : {Case{3, {700, 700}, 2}, Case{3, {2000, 2000}, 3}, Case{2, {400, 400}, 1}, Case{8, {0, 0}, 8}}) {
    const testing::ScopedValue<ScreenFit> device_scale(toolkit_.Screen(),
                                                       {.device_scale = c.desktop_scale, .usable = c.usable});
    std::array<std::uint8_t, 16> latches{};
    Window window(toolkit_, tilebloom::testing::SampleWindows::Board(), latches);
    OpenAndSettle(window);
    EXPECT_EQ(window.DeviceScale(), c.expected) << c.desktop_scale << " on " << c.usable.width;
    const Box system = window.Inspect().SystemBox();
    EXPECT_EQ(system.width, 303 * c.expected);
    if (c.usable.width > 0) {
      EXPECT_LE(system.width, c.usable.width);
      EXPECT_LE(system.height, c.usable.height);
    }
  }
}

// Near the screen's right and bottom edges the tooltip moves inwards, at its scaled size.
TEST_P(ScaledWindowTest, TooltipStaysOnTheScreenNearItsEdge) {
  const int n = GetParam();
  Board board(toolkit_, n);
  Window& window = board.window;
  const Box system = window.Inspect().SystemBox();
  // Against the dummy screen's right edge, and its bottom while the window is not taller.
  ToolkitDriver::MoveWindow(window, 1024 - system.width, std::max(0, 768 - system.height));
  const auto [x, y] = Centre(window, kButton);
  ToolkitDriver::MouseMove(window, x, y);
  ToolkitDriver::Pump(toolkit_);
  ToolkitDriver::AdvanceClock(toolkit_, 600);
  ToolkitDriver::Pump(toolkit_);
  ASSERT_EQ(window.Inspect().Tooltip(), "Button 9");
  const Box tip = window.Inspect().TooltipBox();
  const Box placed = window.Inspect().SystemBox();
  EXPECT_LT(tip.x, placed.x + x) << "not moved inwards";
  EXPECT_EQ(tip.x + tip.width, 1024);
  EXPECT_LE(tip.y + tip.height, 768);
  // Text at N times its size plus margins N times as wide: about N times the scale-1 box.
  EXPECT_NEAR(tip.height, 17 * n, n);
  EXPECT_GT(tip.width, 40 * n);
  // Below the pointer by 20 layout pixels.
  EXPECT_NEAR(tip.y, placed.y + y + 20 * n, n) << "the button row is high enough up for the tooltip to fit below";
  ToolkitDriver::MouseLeave(window);
  ToolkitDriver::Pump(toolkit_);
}

class ScaledTextTest : public ToolkitTest {};

// The ink in a line's layout box drawn at scale n: the rows and columns that hold any, the pixels
// of other shades than the text's grey, and whether every pixel repeats the top-left one of its
// n by n block (always so at scale 1).
struct Ink {
  int rows = 0;
  int columns = 0;
  int shades = 0;
  bool blocky = true;
};

Ink MeasureInk(const Image& image, const Box& box, int n) {
  Ink ink;
  for (int y = box.y * n; y < (box.y + box.height) * n; ++y) {
    bool inked = false;
    for (int x = box.x * n; x < (box.x + box.width) * n; ++x) {
      const std::uint32_t pixel = PixelAt(image, x, y);
      if (pixel == 0) continue;
      inked = true;
      if (pixel != 0xC0C0C0) ++ink.shades;
      if (n > 1 && pixel != PixelAt(image, x / n * n, y / n * n)) ink.blocky = false;
    }
    ink.rows += inked ? 1 : 0;
  }
  for (int x = box.x * n; x < (box.x + box.width) * n; ++x) {
    for (int y = box.y * n; y < (box.y + box.height) * n; ++y) {
      if (PixelAt(image, x, y) != 0) {
        ++ink.columns;
        break;
      }
    }
  }
  return ink;
}

// Text at scale 2 comes from the font at twice its pixel size: it is about twice as tall and
// wide, with anti-aliased edges, and it is not the scale-1 text with its pixels doubled.
TEST_F(ScaledTextTest, TextAtScaleTwoIsRenderedAtTwiceThePixelSize) {
  const auto text_shot = [this](int scale, Box& box) {
    const testing::ScopedValue<ScreenFit> device_scale(toolkit_.Screen(), {.device_scale = scale});
    Window card(toolkit_, tilebloom::testing::SampleWindows::Card());
    OpenAndSettle(card);
    box = card.ControlBox(3);  // "12 Sample Road, Testville", grey on black
    return card.Snapshot();
  };
  Box box;
  const Image small = text_shot(1, box);
  const Image large = text_shot(2, box);
  const Ink small_ink = MeasureInk(small, box, 1);
  const Ink large_ink = MeasureInk(large, box, 2);
  ASSERT_GT(small_ink.rows, 5);
  EXPECT_NEAR(large_ink.rows, 2 * small_ink.rows, 3);
  EXPECT_NEAR(large_ink.columns, 2 * small_ink.columns, 2 * small_ink.columns / 10.0);
  EXPECT_GT(large_ink.shades, 0) << "no anti-aliased edge pixels";
  EXPECT_FALSE(large_ink.blocky) << "the text is the scale-1 text with its pixels doubled";
}

}  // namespace
}  // namespace tilebloom::platform

namespace tilebloom::platform {
namespace {

using testing::Key;

// A message box at scale 2: its system window twice its layout size, and Left and Right move the
// focus between its buttons, stopping at the ends.
TEST_F(ScaledTextTest, MessageBoxAtScaleTwoAndItsButtonsUnderLeftAndRight) {
  toolkit_.Screen() = {.device_scale = 2};
  Box client;
  Box system;
  std::vector<int> focus;
  Script({[&] {
            Window& box = *ToolkitProbe::OpenMessageBox(toolkit_)->window;
            client = box.ClientBox();
            system = box.Inspect().SystemBox();
            focus.push_back(box.Inspect().Focused());
            for (const Key key : {Key::Right, Key::Right, Key::Left, Key::Left}) {
              ToolkitDriver::PressKey(key);
              ToolkitDriver::Pump(toolkit_);
              focus.push_back(box.Inspect().Focused());
            }
            ToolkitDriver::PressKey(Key::Right);
          },
          [] { ToolkitDriver::PressKey(Key::Space); }});
  EXPECT_EQ(ShowMessageBox(toolkit_, "Again?", "WOW", "", MessageButtons::YesNo, MessageAnswer::Yes),
            MessageAnswer::No);
  EXPECT_EQ(system.width, client.width * 2);
  EXPECT_EQ(system.height, client.height * 2);
  EXPECT_EQ(focus, (std::vector<int>{2, 3, 3, 2, 2}));
}

}  // namespace
}  // namespace tilebloom::platform
