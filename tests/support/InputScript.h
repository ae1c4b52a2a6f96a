// Test support: scripts what a test does each time a window loop waits for input.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tilebloom::platform {
class ToolkitContext;
}

namespace tilebloom::testing {

// Runs one step each time a window loop of its toolkit context is about to wait with nothing
// queued, so a test can drive nested loops such as message boxes. Running out fails the test and
// presses Enter and Escape to end whatever still waits; a loop that will not end aborts the run
// rather than hang the suite.
class InputScript {
 public:
  explicit InputScript(platform::ToolkitContext& toolkit) : toolkit_(toolkit) {}
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  void Run(std::vector<std::function<void()>> steps);
  // Every fixture's tear-down calls this: it removes the script and fails the test when steps
  // were left unrun, as when a window closed before the test's later steps could act.
  void End();

 private:
  struct Progress;
  void ExpectFinished() const;

  platform::ToolkitContext& toolkit_;
  std::shared_ptr<const Progress> current_;
};

}  // namespace tilebloom::testing
