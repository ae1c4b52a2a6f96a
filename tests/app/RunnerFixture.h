// Shared set-up for runner tests: the dummy display, a small window and scripted idle moments.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "InputScript.h"
#include "WindowingTest.h"
#include "app/ErrorReporter.h"
#include "platform/toolkit/Window.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::app {

// Controls of the probe window.
inline constexpr int kOne = 1;    // push button
inline constexpr int kTwo = 2;    // push button
inline constexpr int kClose = 3;  // push button with the close action
inline constexpr int kLatch = 4;  // check control bound to byte 0

class RunnerTest : public tilebloom::testing::WindowingTest {
 protected:
  void SetUp() override;

  static const platform::WindowDef& ProbeDefinition();
  // Makes an event the window's current one, as the loop would, without running any step.
  static void Deliver(platform::Window& window, int number, int control = 0);

  ErrorReporter reporter_;
  std::array<std::uint8_t, 1> bytes_{};
};

}  // namespace tilebloom::app
