// The runner fixture's shared pieces.
#include "RunnerFixture.h"

namespace tilebloom::app {

void RunnerTest::SetUp() { reporter_.SetUp(); }

const platform::WindowDef& RunnerTest::ProbeDefinition() {
  using platform::ControlKind;
  static const platform::WindowDef def = [] {
    // clang-format off
    platform::WindowDef made{.caption = std::string("Runner probe"), .width = 120, .height = 60,
                             .background = {255, 255, 255}, .auto_redisplay = true};
    made.controls = {
        {.kind = ControlKind::PushButton, .x = 5, .y = 5, .width = 40, .height = 14, .text = "One"},
        {.kind = ControlKind::PushButton, .x = 50, .y = 5, .width = 40, .height = 14, .text = "Two"},
        {.kind = ControlKind::PushButton, .x = 5, .y = 25, .width = 40, .height = 14, .text = "Close",
         .close_action = true},
        {.kind = ControlKind::CheckPicture, .x = 50, .y = 25, .width = 20, .height = 20, .binding = 0},
    };
    // clang-format on
    return made;
  }();
  return def;
}

void RunnerTest::Deliver(platform::Window& window, int number, int control) {
  // Only the layer's own input makes the window-wide events; a test names them directly.
  window.PostEvent({number, control});
  window.WaitEvent();
}

}  // namespace tilebloom::app
