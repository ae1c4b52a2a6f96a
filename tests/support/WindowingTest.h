// Test support: the one windowing environment, real windows under SDL's dummy driver, and the base fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::testing {

// Starts the windowing layer under the dummy display once for the whole run (stopped when all
// tests have run, so leak checks see a clean exit). Every test runs with the toolkit's hand-moved
// clock; its tear-down checks the input script ran to its end and drops leftover input.
class WindowingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  // Centre of a control in client screen pixels (its layout box times the device scale).
  static std::pair<int, int> Centre(const platform::Window& window, int control);
  // A left click on the centre of a control.
  static void ClickCentre(const platform::Window& window, int control);
  // The program's top window now; throws through the waiting loop, failing the test, when there is none.
  static platform::Window& Top();
  // Runs `steps` one per idle moment of whatever window loop waits (see InputScript.h).
  static void Script(std::vector<std::function<void()>> steps);

 private:
  platform::ScopedFakeClock clock_;
};

}  // namespace tilebloom::testing
