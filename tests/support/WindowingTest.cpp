// Test support: the one windowing environment and the base fixture of every group that drives windows.
#include "WindowingTest.h"

#include <cstdlib>
#include <stdexcept>

#include "InputScript.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/Toolkit.h"

namespace tilebloom::testing {
namespace {

using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

class WindowingEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { platform::StopWindowing(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WindowingEnvironment);

}  // namespace

void WindowingTest::SetUpTestSuite() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

WindowingTest::WindowingTest() {
  EXPECT_EQ(platform::StartWindowing(toolkit_), platform::WindowingFailure::None);
  toolkit_.UseHandMovedClock();
}

void WindowingTest::TearDown() {
  script_.End();
  ToolkitDriver::Pump(toolkit_);  // leftovers of one test must not reach the next
}

std::pair<int, int> WindowingTest::Centre(const platform::Window& window, int control) {
  const platform::Box box = window.ControlBox(control);
  const int scale = window.DeviceScale();
  return {(box.x * 2 + box.width) * scale / 2, (box.y * 2 + box.height) * scale / 2};
}

void WindowingTest::ClickCentre(const platform::Window& window, int control) {
  const auto [x, y] = Centre(window, control);
  ToolkitDriver::Click(window, x, y);
}

platform::Window& WindowingTest::Top() {
  platform::Window* top = ToolkitProbe::TopWindow(toolkit_);
  // Thrown through the loop that waits, so the test fails instead of the whole suite.
  if (top == nullptr) throw std::runtime_error("no window is open");
  return *top;
}

}  // namespace tilebloom::testing
