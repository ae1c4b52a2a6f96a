// The fixture's shared pieces.
#include "ToolkitFixture.h"

#include <cstdlib>
#include <memory>

#include "platform/toolkit/Toolkit.h"
#include "InputScript.h"
#include "platform/testing/ToolkitDriver.h"

namespace tilebloom::platform {

using testing::ToolkitDriver;

namespace {

// Stops the windowing layer once all tests have run, so leak checks see a clean exit.
class WindowingEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { StopWindowing(); }
};

// Registered during static initialisation; gtest takes ownership of the environment and calls its
// TearDown after the last test.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new WindowingEnvironment);

}  // namespace

// A function-local static, built on first use, lasts the whole run, so the pointer handed to
// SetPictureSource stays valid.
testing::MemoryPictureSource& ToolkitTest::Pictures() {
  static testing::MemoryPictureSource source;
  return source;
}

// The dummy drivers are set before StartWindowing so that SDL picks them up; a failed start fails
// the suite's set-up.
void ToolkitTest::SetUpTestSuite() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(StartWindowing());
  SetPictureSource(&Pictures());
  ToolkitDriver::UseFakeClock(true);
}

void ToolkitTest::TearDown() {
  tilebloom::testing::EndScript();
  ToolkitDriver::Pump();  // leftovers of one test must not reach the next
}

// Halves are integer halves, rounding down: a 35-wide box at x 4 gives 4 + 17 = 21.
std::pair<int, int> ToolkitTest::Centre(const Window& window, int control) {
  const Box box = window.ControlBox(control);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

void ToolkitTest::OpenAndSettle(Window& window) {
  window.Open();
  ASSERT_TRUE(window.IsOpen());
  // The first event a newly opened window gives must be its open event; only after it is the
  // window redisplayed.
  const Event first = window.WaitEvent();
  ASSERT_EQ(first.number, kOpenWindow);
  window.Redisplay();
}

std::vector<Event> ToolkitTest::Drain(Window& window) {
  std::vector<Event> events;
  while (auto event = ToolkitDriver::TakeEvent(window)) events.push_back(*event);
  return events;
}

void ToolkitTest::Script(std::vector<std::function<void()>> steps) { tilebloom::testing::RunScript(std::move(steps)); }

std::uint32_t PixelAt(const Image& image, int x, int y) { return image.At(x, y) & 0xFFFFFF; }

}  // namespace tilebloom::platform
