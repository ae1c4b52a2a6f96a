// Test support: scripts what a test does each time a window loop waits for input.
#include "InputScript.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/testing/ToolkitDriver.h"

namespace tilebloom::testing {

using platform::testing::Key;
using platform::testing::ToolkitDriver;

std::shared_ptr<const ScriptProgress> RunScript(std::vector<std::function<void()>> steps) {
  auto script = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  auto progress = std::make_shared<ScriptProgress>();
  progress->total = script->size();
  ToolkitDriver::SetIdleHook([script, progress] {
    if (progress->run < script->size()) {
      (*script)[progress->run++]();
      return;
    }
    ADD_FAILURE() << "the script ran out while a window was still waiting";
    if (++progress->run > script->size() + 20) std::abort();
    ToolkitDriver::PressKey(Key::Enter);
    ToolkitDriver::PressKey(Key::Escape);
  });
  return progress;
}

}  // namespace tilebloom::testing
