// Shared set-up for runner tests: the dummy display, a small window and scripted idle moments.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "InputScript.h"
#include "app/ErrorReporter.h"
#include "platform/toolkit/Window.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::app {

// Controls of the probe window.
inline constexpr int kOne = 1;    // push button
inline constexpr int kTwo = 2;    // push button
inline constexpr int kClose = 3;  // push button with the close action
inline constexpr int kLatch = 4;  // check control bound to byte 0

class RunnerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  static const platform::WindowDef& ProbeDefinition();
  static void Click(const platform::Window& window, int control);
  // Makes an event the window's current one, as the loop would, without running any step.
  static void Deliver(platform::Window& window, int number, int control = 0);

  // Runs `steps` one per idle moment of whatever loop is waiting. Running out fails the test
  // and closes the top window so a forgotten step cannot hang the suite; steps left unrun
  // fail it at tear-down.
  static void Script(std::vector<std::function<void()>> steps);

  ErrorReporter reporter_;
  std::array<std::uint8_t, 1> bytes_{};
};

}  // namespace tilebloom::app
