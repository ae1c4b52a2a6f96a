// Test support: real windows under SDL's dummy driver, each test in a toolkit context of its own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "InputScript.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::testing {

// Starts the windowing layer under the dummy display once for the whole run (stopped when all
// tests have run, so leak checks see a clean exit) and gives every test a toolkit context of its
// own, on the hand-moved clock; its tear-down checks the input script ran to its end and drops
// leftover input.
class WindowingTest : public ::testing::Test {
 protected:
  WindowingTest();
  static void SetUpTestSuite();
  void TearDown() override;

  // Centre of a control in client screen pixels (its layout box times the device scale).
  static std::pair<int, int> Centre(const platform::Window& window, int control);
  // A left click on the centre of a control.
  static void ClickCentre(const platform::Window& window, int control);
  // The test's top window now; throws through the waiting loop, failing the test, when there is none.
  platform::Window& Top();
  // Runs `steps` one per idle moment of whatever window loop waits (see InputScript.h).
  void Script(std::vector<std::function<void()>> steps) { script_.Run(std::move(steps)); }

  platform::ToolkitContext toolkit_;
  InputScript script_{toolkit_};
};

}  // namespace tilebloom::testing
