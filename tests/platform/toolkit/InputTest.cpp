// Mouse and keyboard on a board-like window: hover, press and release, latches, focus, keys, regions.
#include <gtest/gtest.h>

#include <array>

#include "SampleWindows.h"
#include "ToolkitFixture.h"
#include "platform/testing/ToolkitDriver.h"

namespace tilebloom::platform {
namespace {

using testing::Button;
using testing::Key;
using testing::ToolkitDriver;

// Each test gets the sample board window opened and settled by SetUp, with the sixteen latch bytes
// that its check tiles flip.
class InputTest : public ToolkitTest {
 protected:
  void SetUp() override { OpenAndSettle(window_); }
  // Declared before window_ so the array already exists when the window is built over it; members
  // initialise in declaration order. The tests read tile 11 through latches_[0], tile 12 through
  // [1] and tile 13 through [2].
  std::array<std::uint8_t, 16> latches_{};
  Window window_{toolkit_, tilebloom::testing::SampleWindows::Board(), latches_};
};

// Traced timing: 300 ms still, then a one-pixel move restarts the wait; 300 ms more show no
// tooltip, and 250 ms after that (550 since the move) it appears. The delay therefore lies above
// 300 ms and at most 550 ms after the last move.
TEST_F(InputTest, HoverShowsTheTooltipAfterAStillPauseAndLeavingClearsIt) {
  const auto [x, y] = Centre(window_, 4);
  ToolkitDriver::MouseMove(window_, x, y);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Hovered(), 4);
  EXPECT_EQ(window_.Inspect().Tooltip(), "");
  ToolkitDriver::AdvanceClock(toolkit_, 300);
  ToolkitDriver::MouseMove(window_, x + 1, y);  // moving restarts the wait
  ToolkitDriver::Pump(toolkit_);
  ToolkitDriver::AdvanceClock(toolkit_, 300);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Tooltip(), "");
  ToolkitDriver::AdvanceClock(toolkit_, 250);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Tooltip(), "Button 4");

  // Leaving the window clears both hover and tooltip, and neither hovering nor leaving queues any
  // event.
  ToolkitDriver::MouseLeave(window_);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Hovered(), 0);
  EXPECT_EQ(window_.Inspect().Tooltip(), "");
  EXPECT_TRUE(Drain(window_).empty());
}

// Button 3 is held for 2000 ms and no tooltip comes. Tile 11 is then hovered for 2000 ms and shows
// none either, since that control has no tooltip text.
TEST_F(InputTest, APressShowsNoTooltipAndAButtonWithoutOneNeverDoes) {
  const auto [x, y] = Centre(window_, 3);
  ToolkitDriver::MouseDown(window_, x, y);
  ToolkitDriver::AdvanceClock(toolkit_, 2000);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Tooltip(), "");
  ToolkitDriver::MouseUp(window_, x, y);
  const auto [tx, ty] = Centre(window_, 11);
  ToolkitDriver::MouseMove(window_, tx, ty);
  ToolkitDriver::AdvanceClock(toolkit_, 2000);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Tooltip(), "");
}

TEST_F(InputTest, ButtonReportsOnceOnReleaseInsideAndNothingWhenReleasedOutside) {
  const auto [x, y] = Centre(window_, 5);
  ToolkitDriver::MouseDown(window_, x, y);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Pressed(), 5);
  EXPECT_TRUE(Drain(window_).empty());  // nothing on the press itself
  // Dragging 200 pixels below while held drops the pressed look, and releasing there reports
  // nothing, so a press cancelled off the button is silent.
  ToolkitDriver::MouseMove(window_, x, y + 200);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Pressed(), 0);  // pressed look gone while off the button
  ToolkitDriver::MouseUp(window_, x, y + 200);
  EXPECT_TRUE(Drain(window_).empty());

  // A full click inside gives exactly one kAccepted for control 5, and the window's current event
  // names the same control.
  ToolkitDriver::Click(window_, x, y);
  const std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].number, kAccepted);
  EXPECT_EQ(events[0].control, 5);
  EXPECT_EQ(window_.CurrentEvent().control, 5);
}

// Button 9 is a close action: its click queues kCloseWindow with control 0 instead of kAccepted.
// The window stays open until DefaultHandling is given that event.
TEST_F(InputTest, CloseActionButtonAsksToCloseInsteadOfReportingAccepted) {
  const auto [x, y] = Centre(window_, 9);
  ToolkitDriver::Click(window_, x, y);
  const std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].number, kCloseWindow);
  EXPECT_EQ(events[0].control, 0);
  window_.DefaultHandling(events[0]);
  EXPECT_FALSE(window_.IsOpen());
}

// The byte is flipped before the event is queued, so latches_[2] already reads 1 after the first
// click and 0 after the second.
TEST_F(InputTest, CheckControlFlipsItsByteBeforeReportingAndRedisplayFollowsTheByte) {
  const auto [x, y] = Centre(window_, 13);
  ToolkitDriver::Click(window_, x, y);
  std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].number, kAccepted);
  EXPECT_EQ(events[0].control, 13);
  EXPECT_EQ(latches_[2], 1);
  ToolkitDriver::Click(window_, x, y);
  events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(latches_[2], 0);

  // The look follows whatever the program leaves in the byte.
  const Box box = window_.ControlBox(13);
  // The look is driven by the byte alone: after the program writes it, AfterEvent redraws the
  // tile, grey 0x808080 at its corner for 1 and white for 0.
  latches_[2] = 1;
  window_.AfterEvent();
  EXPECT_EQ(PixelAt(window_.Snapshot(), box.x, box.y), 0x808080u);
  latches_[2] = 0;
  window_.AfterEvent();
  EXPECT_EQ(PixelAt(window_.Snapshot(), box.x, box.y), 0xFFFFFFu);
}

// The panel cannot take the focus, the default button 2 lies outside the window, 26 gets hidden.
TEST_F(InputTest, TabAndShiftTabWalkTheVisibleButtonsAndTilesInNumberOrderAndWrap) {
  // Starting on the panel, 25 Tabs visit 3 through 26 (24 controls) and wrap back to 3. Panel 1
  // and default button 2 are never visited.
  window_.SetFocus(1);  // the panel, as the runner does first
  std::vector<int> forward;
  for (int i = 0; i < 25; ++i) {
    ToolkitDriver::PressKey(Key::Tab);
    ToolkitDriver::Pump(toolkit_);
    forward.push_back(window_.Inspect().Focused());
  }
  std::vector<int> expected;
  for (int n = 3; n <= 26; ++n) expected.push_back(n);
  expected.push_back(3);  // wraps past the panel and the button outside the window
  EXPECT_EQ(forward, expected);
  EXPECT_TRUE(window_.Inspect().FocusMarkShown());

  // Shift-Tab from 3 wraps backwards to the last control, 26.
  ToolkitDriver::PressKey(Key::Tab, true);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Focused(), 26);
  // With 26 hidden and the focus on 4, two Shift-Tabs go 4 to 3, then wrap past 2 and the hidden
  // 26 onto 25.
  window_.SetHidden(26, true);
  window_.SetFocus(4);
  ToolkitDriver::PressKey(Key::Tab, true);
  ToolkitDriver::PressKey(Key::Tab, true);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Focused(), 25);  // 3, then wrap, skipping 2 and the hidden 26
  EXPECT_TRUE(Drain(window_).empty());
}

TEST_F(InputTest, EnterPressesTheDefaultButtonUnlessAPushButtonHasTheFocus) {
  struct Case {
    int focus;
    int expected_control;
  };
  // The panel (1) and tile 11 do not take Enter themselves, so it presses the default button 2.
  // Push buttons 4 and 10 each press themselves.
  for (const Case c : {Case{1, 2}, Case{11, 2}, Case{4, 4}, Case{10, 10}}) {
    window_.SetFocus(c.focus);
    ToolkitDriver::PressKey(Key::Enter);
    const std::vector<Event> events = Drain(window_);
    ASSERT_EQ(events.size(), 1u) << c.focus;
    EXPECT_EQ(events[0].number, kAccepted);
    EXPECT_EQ(events[0].control, c.expected_control) << c.focus;
  }
  // Enter on tile 11 reported the default button and left tile 11's byte unflipped.
  EXPECT_EQ(latches_[0], 0);  // Enter on a tile does not flip it
  // Enter on the close-action button 9 asks to close, just as its click does.
  window_.SetFocus(9);
  ToolkitDriver::PressKey(Key::Enter);
  const std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].number, kCloseWindow);
}

// Space on tile 12 flips latches_[1] and reports 12, on button 6 it reports 6, and on the panel it
// does nothing.
TEST_F(InputTest, SpacePressesTheFocusedButtonOrFlipsTheFocusedTile) {
  window_.SetFocus(12);
  ToolkitDriver::PressKey(Key::Space);
  std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].control, 12);
  EXPECT_EQ(latches_[1], 1);
  window_.SetFocus(6);
  ToolkitDriver::PressKey(Key::Space);
  events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].control, 6);
  window_.SetFocus(1);
  ToolkitDriver::PressKey(Key::Space);
  EXPECT_TRUE(Drain(window_).empty());
}

// A held key: the system repeats its key-down. Only a key that moves the focus repeats; a held
// Space or Enter presses once, as a held click does.
TEST_F(InputTest, AHeldKeyRepeatsOnlyWhereItMovesTheFocus) {
  // HoldKey with a count of 3 gives four key-downs, the first plus three repeats. Space and Enter
  // still act once each. Tab moves four times, from 11 to 15, and Right moves three times, from 15
  // to 18.
  window_.SetFocus(11);
  ToolkitDriver::HoldKey(Key::Space, 3);
  std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].control, 11);
  EXPECT_EQ(latches_[0], 1);
  ToolkitDriver::HoldKey(Key::Enter, 3);
  events = Drain(window_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].control, 2);  // the default button
  ToolkitDriver::HoldKey(Key::Tab, 3);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Focused(), 15);
  ToolkitDriver::HoldKey(Key::Right, 2);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Focused(), 18);
  EXPECT_TRUE(Drain(window_).empty());
}

// Escape and a close from the window manager each queue one kCloseWindow with control 0, giving
// two events in all.
TEST_F(InputTest, EscapeAndTheWindowManagerAskToClose) {
  ToolkitDriver::PressKey(Key::Escape);
  ToolkitDriver::CloseFromWindowManager(window_);
  const std::vector<Event> events = Drain(window_);
  ASSERT_EQ(events.size(), 2u);
  for (const Event& event : events) {
    EXPECT_EQ(event.number, kCloseWindow);
    EXPECT_EQ(event.control, 0);
  }
}

// A new region starts hidden, so a click on its area reports nothing until SetHidden shows it. The
// area lies on the panel, left of the tiles.
TEST_F(InputTest, RegionReportsPressOfAnyButtonAndTheReleaseEvenOffTheArea) {
  window_.CreateRegion(100);
  window_.SetMouseReporting(100, true);
  const Box area{8, 60, 12, 12};  // on the panel, left of the tiles
  window_.SetControlBox(100, area);
  EXPECT_TRUE(window_.Inspect().IsHidden(100));  // hidden until the program shows it
  ToolkitDriver::Click(window_, 12, 64);
  EXPECT_TRUE(Drain(window_).empty());
  window_.SetHidden(100, false);

  // For left, right and middle buttons alike, a press inside gives kAccepted. A release at
  // 250,250, off the area, still gives kMouseReleased for the region.
  for (Button button : {Button::Left, Button::Right, Button::Middle}) {
    ToolkitDriver::MouseDown(window_, 12, 64, button);
    ToolkitDriver::MouseUp(window_, 250, 250, button);
    const std::vector<Event> events = Drain(window_);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].number, kAccepted);
    EXPECT_EQ(events[0].control, 100);
    EXPECT_EQ(events[1].number, kMouseReleased);
    EXPECT_EQ(events[1].control, 100);
  }
  // Reporting off: the region is quiet.
  window_.SetMouseReporting(100, false);
  // With reporting turned off, even a click inside the shown region reports nothing.
  ToolkitDriver::Click(window_, 12, 64);
  EXPECT_TRUE(Drain(window_).empty());
}

// Tile 11 has pointer.cur and finds it, while button 3 has no cursor name at all. A missing file
// keeps its name but is not found.
TEST_F(InputTest, CursorFollowsTheControlUnderThePointer) {
  EXPECT_EQ(window_.Inspect().CursorName(11), "pointer.cur");
  EXPECT_TRUE(window_.Inspect().CursorFound(11));
  EXPECT_EQ(window_.Inspect().CursorName(3), "");
  EXPECT_FALSE(window_.Inspect().CursorFound(3));
  window_.SetCursor(1, "missing.cur");
  EXPECT_EQ(window_.Inspect().CursorName(1), "missing.cur");
  EXPECT_FALSE(window_.Inspect().CursorFound(1));  // the arrow stands in
  // A name starting with "~" is found for a newly created region.
  window_.CreateRegion(100);
  window_.SetCursor(100, "~hand.cur");
  EXPECT_TRUE(window_.Inspect().CursorFound(100));

  // Tile 20 lies over the panel, and hover reports the tile, the control on top.
  const auto [x, y] = Centre(window_, 20);
  ToolkitDriver::MouseMove(window_, x, y);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(window_.Inspect().Hovered(), 20);  // the tile, not the panel under it
}

// The lookup record is cleared first, so it holds just these two names in call order. The missing
// name is looked up too but leaves tile 11 with no picture.
TEST_F(InputTest, SetPictureLooksTheNameUpAsARunTimeName) {
  Pictures().looked_up.clear();
  window_.SetPicture(11, "~m1.bmp");
  EXPECT_EQ(window_.Inspect().PictureName(11), "~m1.bmp");
  EXPECT_TRUE(window_.Inspect().HasPicture(11));
  window_.SetPicture(11, "missing.bmp");
  EXPECT_FALSE(window_.Inspect().HasPicture(11));
  EXPECT_EQ(Pictures().looked_up, (std::vector<std::string>{"~m1.bmp", "missing.bmp"}));
}

}  // namespace
}  // namespace tilebloom::platform
