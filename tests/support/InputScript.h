// Test support: scripts what a test does each time a window loop waits for input.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace tilebloom::testing {

struct ScriptProgress {
  std::size_t run = 0;
  std::size_t total = 0;
  bool Done() const { return run >= total; }
};

// Runs one step each time a window loop is about to wait with nothing queued, so a test can
// drive nested loops such as message boxes. Running out fails the test and presses Enter and
// Escape to end whatever still waits; a loop that will not end aborts the run rather than
// hang the suite.
std::shared_ptr<const ScriptProgress> RunScript(std::vector<std::function<void()>> steps);

}  // namespace tilebloom::testing
