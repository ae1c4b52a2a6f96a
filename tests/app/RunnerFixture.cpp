// The runner fixture's shared pieces.
#include "RunnerFixture.h"

#include <cstdlib>

#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/WindowImpl.h"
#include "platform/testing/ToolkitDriver.h"

namespace tilebloom::app {

using platform::testing::Key;
using platform::testing::ToolkitDriver;

namespace {

// Stops the windowing layer once all tests have run, so leak checks see a clean exit.
class WindowingEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { platform::StopWindowing(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new WindowingEnvironment);

}  // namespace

void RunnerTest::SetUpTestSuite() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(platform::StartWindowing());
  ToolkitDriver::UseFakeClock(true);
}

void RunnerTest::SetUp() { reporter_.SetUp(); }

void RunnerTest::TearDown() {
  tilebloom::testing::EndScript();
  ToolkitDriver::Pump();  // leftovers of one test must not reach the next
}

const platform::WindowDef& RunnerTest::ProbeDefinition() {
  using platform::ControlKind;
  static const platform::WindowDef def = [] {
    platform::WindowDef made{.caption = std::string("Runner probe"), .width = 120, .height = 60,
                             .background = {255, 255, 255}, .auto_redisplay = true};
    made.controls = {
        {.kind = ControlKind::PushButton, .x = 5, .y = 5, .width = 40, .height = 14, .text = "One"},
        {.kind = ControlKind::PushButton, .x = 50, .y = 5, .width = 40, .height = 14, .text = "Two"},
        {.kind = ControlKind::PushButton, .x = 5, .y = 25, .width = 40, .height = 14, .text = "Close",
         .close_action = true},
        {.kind = ControlKind::CheckPicture, .x = 50, .y = 25, .width = 20, .height = 20, .binding = 0},
    };
    return made;
  }();
  return def;
}

void RunnerTest::Click(const platform::Window& window, int control) {
  const platform::Box box = window.ControlBox(control);
  ToolkitDriver::Click(window, box.x + box.width / 2, box.y + box.height / 2);
}

void RunnerTest::Deliver(platform::Window& window, int number, int control) {
  // Only the layer's own input makes the window-wide events; a test names them directly.
  platform::WindowAccess::Of(window).Queue(number, control);
  window.WaitEvent();
}

void RunnerTest::Script(std::vector<std::function<void()>> steps) { tilebloom::testing::RunScript(std::move(steps)); }

}  // namespace tilebloom::app
