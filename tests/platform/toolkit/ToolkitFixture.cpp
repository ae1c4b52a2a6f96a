// The toolkit fixture's shared pieces.
#include "ToolkitFixture.h"

#include "platform/testing/ToolkitDriver.h"

namespace tilebloom::platform {

using testing::ToolkitDriver;

// One picture source lives for the whole test program, made on first use, and every fixture
// instance's toolkit is pointed at it by the constructor.
testing::MemoryPictureSource& ToolkitTest::Pictures() {
  static testing::MemoryPictureSource source;
  return source;
}

void ToolkitTest::OpenAndSettle(Window& window) {
  window.Open();
  ASSERT_TRUE(window.IsOpen());
  // The first event must be the open event; a failed ASSERT here ends only this helper, so the
  // calling test goes on.
  const Event first = window.WaitEvent();
  ASSERT_EQ(first.number, kOpenWindow);
  window.Redisplay();
}

std::vector<Event> ToolkitTest::Drain(Window& window) {
  std::vector<Event> events;
  while (auto event = ToolkitDriver::TakeEvent(window)) events.push_back(*event);
  return events;
}

// Masking with 0xFFFFFF drops the top byte, so alpha never affects a comparison.
std::uint32_t PixelAt(const Image& image, int x, int y) { return image.At(x, y) & 0xFFFFFF; }

}  // namespace tilebloom::platform
