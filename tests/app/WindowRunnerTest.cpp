// The runner's skeleton on a real window: step order, step results, the loop, focus and refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingRunner.h"
#include "RunnerFixture.h"
#include "app/ErrorReporter.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"

namespace tilebloom::app {
namespace {

using platform::Window;
using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;
using Calls = std::vector<std::string>;

// Collects each reporter entry's name in stack order, so a test can compare the procedure-name
// stack as a plain string vector.
std::vector<std::string> Names(const ErrorReporter& reporter) {
  std::vector<std::string> names;
  for (const ErrorReporter::Entry& entry : reporter.Entries()) names.push_back(entry.name);
  return names;
}

// For each refusing SetUp result, RunWindow records only SetUp then TearDown and never enters
// EventLoop. The runner ends dead, the window is never shown and the shared reporter is left
// empty.
TEST_F(RunnerTest, RefusedSetUpSkipsTheLoopButStillTearsDown) {
  // Any result but kGoOn refuses, also one the program gives no name.
  for (const StepResult refusal : {kHandled, kStop, static_cast<StepResult>(1)}) {
    // A new window and runner each round keep one refusal's teardown from carrying into the next
    // round.
    Window window(toolkit_, ProbeDefinition(), bytes_);
    RecordingRunner runner(window, reporter_);
    runner.own_set_up = refusal;
    Script({});  // the loop must never wait
    runner.RunWindow();
    // Streaming int{refusal} makes a failing round report which refusal it was.
    EXPECT_EQ(runner.calls, (Calls{"SetUp", "TearDown"})) << int{refusal};
    EXPECT_TRUE(runner.Dead());
    EXPECT_FALSE(window.Inspect().IsShown());
    EXPECT_TRUE(reporter_.Entries().empty());
  }
}

// TearDown on a runner whose SetUp never ran returns kHandled and pops nothing. After the default
// SetUp, the first TearDown returns kGoOn, marks the runner dead and pops the one name SetUp
// pushed. A second TearDown returns kHandled again.
TEST_F(RunnerTest, TearDownTearsDownOnceAndOnlyAfterTheDefaultSetUp) {
  // "Outer" stands for a caller's name already on the stack; every check below expects it to stay
  // at the bottom.
  reporter_.PushProcedureName("Outer");
  Window window(toolkit_, ProbeDefinition(), bytes_);

  // This runner shares the window but never calls SetUp, so its TearDown has nothing to undo.
  RecordingRunner never_set_up(window, reporter_);
  EXPECT_EQ(never_set_up.TearDown(), kHandled);
  EXPECT_FALSE(never_set_up.Dead());
  EXPECT_EQ(Names(reporter_), (std::vector<std::string>{"Outer"}));

  RecordingRunner runner(window, reporter_);
  // ASSERT, because the opened state, first field and pushed name checked below all depend on
  // SetUp succeeding.
  ASSERT_EQ(runner.SetUp(), kGoOn);
  EXPECT_TRUE(runner.Opened());
  EXPECT_EQ(runner.FirstField(), 1);
  EXPECT_EQ(runner.Errors(), &reporter_);
  // SetUp pushes exactly one name, "Probe", above "Outer".
  EXPECT_EQ(Names(reporter_), (std::vector<std::string>{"Outer", "Probe"}));
  EXPECT_EQ(runner.TearDown(), kGoOn);
  EXPECT_TRUE(runner.Dead());
  EXPECT_EQ(Names(reporter_), (std::vector<std::string>{"Outer"}));
  EXPECT_EQ(runner.TearDown(), kHandled);
  EXPECT_EQ(Names(reporter_), (std::vector<std::string>{"Outer"}));  // not popped a second time

  // A dead runner's loop returns at once instead of waiting.
  Script({});
  // Take empties the recorded calls, so only what EventLoop itself records is compared after it.
  runner.Take();
  runner.EventLoop();
  EXPECT_EQ(runner.Take(), (Calls{"EventLoop"}));
}

// The first open event shows the window and focuses first_field, or kOne when it is unset. By the
// time the loop waits again, the calls run "FirstShow" then "Refresh 0" right after the open
// event.
TEST_F(RunnerTest, FirstOpenEventShowsTheWindowAndFocusesFirstField) {
  struct Case {
    std::optional<std::int32_t> first_field;
    int focus;
  };
  // nullopt falls back to kOne, and any value given is focused as is, including 0.
  for (const Case c : {Case{std::nullopt, kOne}, Case{kTwo, kTwo}, Case{kLatch, kLatch}, Case{0, 0}}) {
    Window window(toolkit_, ProbeDefinition(), bytes_);
    RecordingRunner runner(window, reporter_);
    runner.first_field = c.first_field;
    // The -1 and false starting values mean that a scripted step which never ran fails the checks.
    int focus_seen = -1;
    bool shown_seen = false;
    Calls calls_seen;
    // The single step snapshots focus, shown state and the calls so far, then presses Escape so
    // the loop can end.
    Script({[&] {
      focus_seen = window.Inspect().Focused();
      shown_seen = window.Inspect().IsShown();
      calls_seen = runner.calls;
      ToolkitDriver::PressKey(Key::Escape);
    }});
    runner.RunWindow();
    EXPECT_EQ(focus_seen, c.focus);
    EXPECT_TRUE(shown_seen);
    // The list stops at "Refresh 0" because the Escape and the teardown happen after the snapshot.
    EXPECT_EQ(calls_seen, (Calls{"SetUp", "EventLoop", "OnWindowEvent kOpenWindow/0", "FirstShow", "Refresh 0"}));
  }
}

// Window-wide events dispatched one at a time on an opened window.
TEST_F(RunnerTest, OpenFocusAndSizedEventsFollowInited) {
  using platform::kGainFocus;
  using platform::kOpenWindow;
  using platform::kSized;
  constexpr int kUnnamed = 614;  // a window event the program gives no name
  // One delivered event, the calls expected after its OnWindowEvent entry, and the runner's Inited
  // value afterwards.
  struct Step {
    int event;
    Calls calls;  // after "OnWindowEvent <event>/0"
    // In these cases a first show adds 1 and a first size adds 2, so a size followed by an open
    // gives 3.
    std::uint8_t inited;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In "first size only notes it", the first kSized records nothing and sets Inited to 2, the
  // second only refreshes, and the open then shows, refreshes and raises Inited to 3. A second
  // kOpenWindow after a show records nothing.
  const std::vector<Case> cases = {
      {"open, then focus refreshes",
       {{kOpenWindow, {"FirstShow", "Refresh 0"}, 1}, {kGainFocus, {"Refresh 0"}, 1}, {kOpenWindow, {}, 1}}},
      {"focus before open shows first",
       {{kGainFocus, {"FirstShow", "Refresh 0"}, 1}, {kOpenWindow, {}, 1}, {kGainFocus, {"Refresh 0"}, 1}}},
      {"first size only notes it",
       {{kSized, {}, 2},
        {kSized, {"Refresh 0"}, 2},
        {kOpenWindow, {"FirstShow", "Refresh 0"}, 3},
        {kSized, {"Refresh 0"}, 3}}},
      {"other window events do nothing", {{kUnnamed, {}, 0}, {kOpenWindow, {"FirstShow", "Refresh 0"}, 1}}},
  };
  for (const Case& c : cases) {
    Window window(toolkit_, ProbeDefinition(), bytes_);
    RecordingRunner runner(window, reporter_);
    // Driving SetUp and Dispatch by hand instead of RunWindow lets each step check calls and
    // Inited between single events.
    ASSERT_EQ(runner.SetUp(), kGoOn);
    ASSERT_EQ(window.WaitEvent().number, kOpenWindow);  // the open event, left unhandled
    // Drops the calls SetUp recorded, so each step's list starts at its own event.
    runner.Take();
    for (const Step& step : c.steps) {
      // Dispatch then handles exactly the one event that Deliver put on the window.
      Deliver(window, step.event);
      EXPECT_EQ(runner.Dispatch(), kGoOn) << c.name << ", event " << step.event;
      Calls expected{"OnWindowEvent " + EventName(step.event) + "/0"};
      expected.insert(expected.end(), step.calls.begin(), step.calls.end());
      EXPECT_EQ(runner.Take(), expected) << c.name << ", event " << step.event;
      EXPECT_EQ(runner.Inited(), step.inited) << c.name << ", event " << step.event;
    }
    // TearDown pops the runner's name, so the shared reporter_ starts the next case as it was.
    runner.TearDown();
  }
}

// An accepted event goes to OnAccepted first and reaches OnFieldEvent only on kGoOn, and Dispatch
// returns OnAccepted's result. A mouse release skips OnAccepted and returns kGoOn. Both close
// events reach OnWindowEvent and then OnCloseRequest.
TEST_F(RunnerTest, DispatchCallsTheStepsOfTheEventInOrder) {
  struct Case {
    int number;
    int control;
    StepResult accepted_result;
    Calls calls;
    StepResult result;
  };
  const std::vector<Case> cases = {
      {platform::kAccepted, kOne, kGoOn, {"OnAccepted kAccepted/1", "OnFieldEvent kAccepted/1"}, kGoOn},
      {platform::kAccepted, kOne, kHandled, {"OnAccepted kAccepted/1"}, kHandled},
      {platform::kAccepted, kOne, kStop, {"OnAccepted kAccepted/1"}, kStop},
      {platform::kMouseReleased, kTwo, kHandled, {"OnFieldEvent kMouseReleased/2"}, kGoOn},
      {platform::kCloseWindow, 0, kGoOn, {"OnWindowEvent kCloseWindow/0", "OnCloseRequest"}, kGoOn},
      {platform::kCloseDown, 0, kGoOn, {"OnWindowEvent kCloseDown/0", "OnCloseRequest"}, kGoOn},
  };
  for (const Case& c : cases) {
    Window window(toolkit_, ProbeDefinition(), bytes_);
    RecordingRunner runner(window, reporter_);
    runner.on_accepted = [&](int) { return c.accepted_result; };
    ASSERT_EQ(runner.SetUp(), kGoOn);
    // Takes the open event off the window, so Dispatch sees the delivered event and not the open.
    window.WaitEvent();
    runner.Take();
    Deliver(window, c.number, c.control);
    EXPECT_EQ(runner.Dispatch(), c.result) << c.number << "/" << c.control;
    EXPECT_EQ(runner.Take(), c.calls) << c.number << "/" << c.control;
    runner.TearDown();
  }
}

// Escape, the close control and the window manager's close all arrive as kCloseWindow and reach
// OnCloseRequest. With its default result the loop ends, TearDown runs and the window is closed.
TEST_F(RunnerTest, EveryKindOfCloseRequestEndsTheLoop) {
  struct Case {
    const char* name;
    std::function<void(Window&)> ask;
  };
  const std::vector<Case> cases = {
      {"Escape", [](Window&) { ToolkitDriver::PressKey(Key::Escape); }},
      {"close button", [](Window& window) { ClickCentre(window, kClose); }},
      {"window manager", [](Window& window) { ToolkitDriver::CloseFromWindowManager(window); }},
  };
  for (const Case& c : cases) {
    Window window(toolkit_, ProbeDefinition(), bytes_);
    RecordingRunner runner(window, reporter_);
    Script({[&] {
      // Clears SetUp's and the open event's calls, so only what the close request causes is
      // compared.
      runner.Take();
      c.ask(window);
    }});
    runner.RunWindow();
    EXPECT_FALSE(window.IsOpen()) << c.name;
    EXPECT_EQ(runner.calls, (Calls{"OnWindowEvent kCloseWindow/0", "OnCloseRequest", "TearDown"})) << c.name;
  }
}

// While close_result is kHandled, both the Escape and the close control reach OnCloseRequest but
// the loop goes on. The third step switches to kGoOn and its Escape closes the window, which makes
// three OnCloseRequest calls.
TEST_F(RunnerTest, HandledCloseRequestKeepsTheWindowOpen) {
  Window window(toolkit_, ProbeDefinition(), bytes_);
  RecordingRunner runner(window, reporter_);
  runner.close_result = kHandled;
  bool open_after_refusal = false;
  Script({
      [] { ToolkitDriver::PressKey(Key::Escape); },
      [&] { ClickCentre(window, kClose); },
      [&] {
        open_after_refusal = window.IsOpen();
        runner.close_result = kGoOn;
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
  runner.RunWindow();
  EXPECT_TRUE(open_after_refusal);
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(std::count(runner.calls.begin(), runner.calls.end(), "OnCloseRequest"), 3);
}

// A kStop from OnAccepted ends the loop straight away, with TearDown next and no close request, so
// the window stays open.
TEST_F(RunnerTest, StopResultEndsTheLoopAtOnceWithTheWindowStillOpen) {
  Window window(toolkit_, ProbeDefinition(), bytes_);
  RecordingRunner runner(window, reporter_);
  // The earlier clicks on kOne and kLatch return kGoOn and are handled as usual.
  runner.on_accepted = [](int control) { return control == kTwo ? kStop : kGoOn; };
  Script({
      [&] { ClickCentre(window, kOne); },
      [&] { ClickCentre(window, kLatch); },
      [&] {
        runner.Take();
        ClickCentre(window, kTwo);
      },
  });
  runner.RunWindow();
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(runner.calls, (Calls{"OnAccepted kAccepted/2", "TearDown"}));
  EXPECT_EQ(bytes_[0], 1);  // the check control's click went through the loop before
}

// Nested window procedures push and pop their own names on the shared reporter. After both return,
// only the entry that was there before remains, with the same name and thread.
TEST_F(RunnerTest, WindowProcedureLeavesTheProcedureNamesAsItFoundThem) {
  reporter_.PushProcedureName("Outer");
  const std::vector<ErrorReporter::Entry> before = reporter_.Entries();
  std::vector<std::string> during_outer;
  std::vector<std::string> during_inner;

  // A window procedure: build the window, run it with a runner of its own, release both.
  const auto procedure = [&](const std::string& name, std::function<void()> inside) {
    Window window(toolkit_, ProbeDefinition(), bytes_);
    // The padded names "Main " and "Inner  " are expected to appear trimmed on the stack.
    auto runner = std::make_unique<RecordingRunner>(window, reporter_, name);
    // The outer runner's accepted click runs the inner procedure, so the inner loop runs entirely
    // inside the outer one's dispatch.
    runner->on_accepted = [&](int) {
      inside();
      return kGoOn;
    };
    runner->RunWindow();
    runner.reset();
  };
  // The first step clicks kOne on the top window, which is the outer one. The expected stacks show
  // the second step running inside the inner loop and the third back in the outer loop, each
  // closing its window with Escape.
  Script({
      [&] { ClickCentre(*ToolkitProbe::TopWindow(toolkit_), kOne); },  // the outer window opens the inner one
      [&] {
        during_inner = Names(reporter_);
        ToolkitDriver::PressKey(Key::Escape);
      },
      [&] {
        during_outer = Names(reporter_);
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
  procedure("Main ", [&] { procedure("Inner  ", [] {}); });
  EXPECT_EQ(during_inner, (std::vector<std::string>{"Outer", "Main", "Inner"}));
  EXPECT_EQ(during_outer, (std::vector<std::string>{"Outer", "Main"}));
  // An equal size means every name both procedures pushed was popped again.
  ASSERT_EQ(reporter_.Entries().size(), before.size());
  EXPECT_EQ(reporter_.Entries()[0].name, before[0].name);
  EXPECT_EQ(reporter_.Entries()[0].thread, before[0].thread);
}

}  // namespace
}  // namespace tilebloom::app
