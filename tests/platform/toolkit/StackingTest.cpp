// A second window or a message box in front: the first takes no input until it closes.
#include <gtest/gtest.h>

#include <array>

#include "SampleWindows.h"
#include "ToolkitFixture.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/MessageBox.h"

namespace tilebloom::platform {
namespace {

using testing::Key;
using testing::ToolkitDriver;
using testing::ToolkitProbe;

class StackingTest : public ToolkitTest {
 protected:
  void SetUp() override { OpenAndSettle(board_); }
  std::array<std::uint8_t, 16> latches_{};
  Window board_{toolkit_, tilebloom::testing::SampleWindows::Board(), latches_};
};

TEST_F(StackingTest, SecondWindowDisablesTheFirstUntilItCloses) {
  const auto [tx, ty] = Centre(board_, 11);
  const auto [bx, by] = Centre(board_, 4);
  ToolkitDriver::MouseMove(board_, bx, by);
  ToolkitDriver::Pump(toolkit_);
  ASSERT_EQ(board_.Inspect().Hovered(), 4);
  {
    Window info(toolkit_, tilebloom::testing::SampleWindows::Card());
    OpenAndSettle(info);
    EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), &info);
    EXPECT_FALSE(board_.Inspect().IsEnabled());
    EXPECT_TRUE(info.Inspect().IsEnabled());
    EXPECT_EQ(board_.Inspect().Hovered(), 0);  // the hover border goes with the input

    ToolkitDriver::Click(board_, tx, ty);
    ToolkitDriver::CloseFromWindowManager(board_);
    ToolkitDriver::Pump(toolkit_);
    EXPECT_EQ(latches_[0], 0);
    // Keys go to the window in front whatever window they were meant for.
    ToolkitDriver::PressKey(Key::Escape);
    const auto close = ToolkitDriver::TakeEvent(info);
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(close->number, kCloseWindow);
    info.DefaultHandling(*close);
    EXPECT_FALSE(info.IsOpen());
  }
  EXPECT_TRUE(Drain(board_).empty());
  EXPECT_TRUE(board_.Inspect().IsEnabled());
  ToolkitDriver::Click(board_, tx, ty);
  const std::vector<Event> events = Drain(board_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].control, 11);
  EXPECT_EQ(latches_[0], 1);
}

// A press holds the mouse for its control; the hold must end with the window that took it, or
// the mouse stays held for whichever window has the keyboard next.
TEST_F(StackingTest, APressHeldWhenTheWindowGoesUnderOrClosesLetsTheMouseGo) {
  const auto [tx, ty] = Centre(board_, 11);
  ToolkitDriver::MouseDown(board_, tx, ty);
  ToolkitDriver::Pump(toolkit_);
  ASSERT_TRUE(ToolkitProbe::MouseCaptured(toolkit_));
  {
    Window info(toolkit_, tilebloom::testing::SampleWindows::Card());
    OpenAndSettle(info);
    EXPECT_FALSE(ToolkitProbe::MouseCaptured(toolkit_));

    info.CreateRegion(100);
    info.SetMouseReporting(100, true);
    info.SetControlBox(100, info.ControlBox(5));
    info.SetHidden(100, false);
    const auto [rx, ry] = Centre(info, 100);
    ToolkitDriver::MouseDown(info, rx, ry);
    ToolkitDriver::Pump(toolkit_);
    ASSERT_TRUE(ToolkitProbe::MouseCaptured(toolkit_));
    info.DefaultHandling({kCloseWindow, 0});
    EXPECT_FALSE(ToolkitProbe::MouseCaptured(toolkit_));
  }
  ToolkitDriver::MouseUp(board_, tx, ty);
  EXPECT_TRUE(Drain(board_).empty());  // the press went with the window that was covered
  EXPECT_FALSE(ToolkitProbe::MouseCaptured(toolkit_));
}

TEST_F(StackingTest, DisabledWindowStillRepaintsWhenExposed) {
  Window info(toolkit_, tilebloom::testing::SampleWindows::Card());
  OpenAndSettle(info);
  latches_[5] = 1;
  board_.Redisplay();  // the program may still redraw a window that takes no input
  const Image drawn = board_.Snapshot();
  const Box tile = board_.ControlBox(16);
  ASSERT_EQ(PixelAt(drawn, tile.x, tile.y), 0x808080u);  // the latched tile's sunken edge

  ToolkitDriver::Expose(board_);
  ASSERT_EQ(PixelAt(board_.Inspect().Presented(), tile.x, tile.y), 0u);  // the old picture is gone
  ToolkitDriver::Pump(toolkit_);
  const Image shown = board_.Inspect().Presented();
  ASSERT_EQ(shown.width, drawn.width);
  ASSERT_EQ(shown.height, drawn.height);
  EXPECT_TRUE(shown.pixels == drawn.pixels) << "the uncovered window shows something else than it drew";
  info.DefaultHandling({kCloseWindow, 0});
}

TEST_F(StackingTest, MessageBoxIgnoresInputToTheWindowBehindIt) {
  const auto [tx, ty] = Centre(board_, 12);
  bool saw_disabled = false;
  Script({
      [&, tx = tx, ty = ty] {
        saw_disabled = !board_.Inspect().IsEnabled();
        ToolkitDriver::Click(board_, tx, ty);
        ToolkitDriver::PressKey(Key::Tab);
      },
      [&] { ToolkitDriver::PressKey(Key::Enter); },
  });
  const MessageAnswer answer =
      ShowMessageBox(toolkit_, "Sure?", "Question", "", MessageButtons::YesNo, MessageAnswer::Yes);
  EXPECT_EQ(answer, MessageAnswer::No);  // Tab moved to No; the tile click went nowhere
  EXPECT_TRUE(saw_disabled);
  EXPECT_EQ(latches_[1], 0);
  EXPECT_TRUE(Drain(board_).empty());
  EXPECT_TRUE(board_.Inspect().IsEnabled());
  EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), &board_);

  ToolkitDriver::Click(board_, tx, ty);
  const std::vector<Event> events = Drain(board_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(latches_[1], 1);
}

TEST_F(StackingTest, NestedLoopRunsInsideTheCallersLoop) {
  // A runner's event step that opens a second window and runs its loop to the end.
  const auto [ax, ay] = Centre(board_, 10);
  ToolkitDriver::Click(board_, ax, ay);
  auto about = ToolkitDriver::TakeEvent(board_);
  ASSERT_TRUE(about.has_value());
  ASSERT_EQ(about->control, 10);

  Window info(toolkit_, tilebloom::testing::SampleWindows::Card());
  std::vector<int> seen;
  Script({[&] {
    const auto [rx, ry] = Centre(info, 8);
    ToolkitDriver::Click(info, rx, ry);  // the close-action Return button
  }});
  info.Open();
  while (info.IsOpen()) {
    const Event event = info.WaitEvent();
    seen.push_back(event.number);
    info.DefaultHandling(event);
    info.AfterEvent();
  }
  EXPECT_EQ(seen, (std::vector<int>{kOpenWindow, kCloseWindow}));
  EXPECT_TRUE(board_.Inspect().IsEnabled());
}

}  // namespace
}  // namespace tilebloom::platform
