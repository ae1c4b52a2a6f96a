// Shared set-up for toolkit tests: the dummy display, in-memory pictures and a hand-moved clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/toolkit/Window.h"
#include "platform/testing/MemoryPictureSource.h"

namespace tilebloom::platform {

class ToolkitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  static testing::MemoryPictureSource& Pictures();
  // Centre of a control in client pixels.
  static std::pair<int, int> Centre(const Window& window, int control);
  // Opens the window and takes its open event, as a runner's first step would.
  static void OpenAndSettle(Window& window);
  // Every event the window has now, after handing it the injected input.
  static std::vector<Event> Drain(Window& window);

  // Runs `steps` one per idle moment of whatever loop is waiting; running out fails the test
  // and presses Enter so a forgotten box cannot hang the suite.
  static void Script(std::vector<std::function<void()>> steps);
};

// The colour at a client pixel, as 0xRRGGBB.
std::uint32_t PixelAt(const Image& image, int x, int y);

}  // namespace tilebloom::platform
