// Test support: scripts what a test does each time a window loop waits for input.
#include "InputScript.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "platform/testing/ToolkitDriver.h"
#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::testing {

using platform::testing::Key;
using platform::testing::ToolkitDriver;

namespace {

struct ScriptProgress {
  std::size_t run = 0;
  std::size_t total = 0;
  bool Done() const { return run >= total; }
};

// The script of the running test, kept until its tear-down checks it.
std::shared_ptr<const ScriptProgress>& Current() {
  static std::shared_ptr<const ScriptProgress> current;
  return current;
}

// The script's steps in place as the toolkit's idle hook, until the script ends.
std::unique_ptr<platform::ScopedIdleHook>& Hook() {
  static std::unique_ptr<platform::ScopedIdleHook> hook;
  return hook;
}

void ExpectFinished() {
  const auto& current = Current();
  if (current == nullptr) return;
  EXPECT_TRUE(current->Done()) << "the input script stopped after " << current->run << " of " << current->total
                               << " steps";
}

}  // namespace

void RunScript(std::vector<std::function<void()>> steps) {
  ExpectFinished();  // a script replaced before its end
  auto script = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  auto progress = std::make_shared<ScriptProgress>();
  progress->total = script->size();
  Hook().reset();
  Hook() = std::make_unique<platform::ScopedIdleHook>([script, progress] {
    if (progress->run < script->size()) {
      (*script)[progress->run++]();
      return;
    }
    ADD_FAILURE() << "the script ran out while a window was still waiting";
    if (++progress->run > script->size() + 20) std::abort();
    ToolkitDriver::PressKey(Key::Enter);
    ToolkitDriver::PressKey(Key::Escape);
  });
  Current() = progress;
}

void EndScript() {
  Hook().reset();
  ExpectFinished();
  Current() = nullptr;
}

}  // namespace tilebloom::testing
