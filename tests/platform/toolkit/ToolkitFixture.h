// Shared set-up for toolkit tests: toolkit-only sample windows drawn from pictures made in memory.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "WindowingTest.h"
#include "platform/testing/MemoryPictureSource.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::platform {

class ToolkitTest : public tilebloom::testing::WindowingTest {
 protected:
  ToolkitTest() { toolkit_.SetPictures(&Pictures()); }
  static testing::MemoryPictureSource& Pictures();
  // Opens the window and takes its open event, as a runner's first step would.
  static void OpenAndSettle(Window& window);
  // Every event the window has now, after handing it the injected input.
  static std::vector<Event> Drain(Window& window);
};

// The colour at a client pixel, as 0xRRGGBB.
std::uint32_t PixelAt(const Image& image, int x, int y);

}  // namespace tilebloom::platform
