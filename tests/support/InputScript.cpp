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

// Shared by the idle hook and current_, so ExpectFinished sees how far the hook got; run keeps
// counting idle calls past the end.
struct InputScript::Progress {
  std::size_t run = 0;
  std::size_t total = 0;
  bool Done() const { return run >= total; }
};

// Clears the hook so later waits of the pump run no step of this script.
InputScript::~InputScript() { toolkit_.Pump().SetIdleHook({}); }

void InputScript::ExpectFinished() const {
  if (current_ == nullptr) return;
  EXPECT_TRUE(current_->Done()) << "the input script stopped after " << current_->run << " of " << current_->total
                                << " steps";
}

void InputScript::Run(std::vector<std::function<void()>> steps) {
  ExpectFinished();  // a script replaced before its end
  auto script = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  auto progress = std::make_shared<Progress>();
  progress->total = script->size();
  toolkit_.Pump().SetIdleHook([script, progress] {
    if (progress->run < script->size()) {
      (*script)[progress->run++]();
      return;
    }
    ADD_FAILURE() << "the script ran out while a window was still waiting";
    // With 3 steps, run reaches 24 on the 21st call past the end, so twenty rounds of Enter and
    // Escape are tried before the abort.
    if (++progress->run > script->size() + 20) std::abort();
    ToolkitDriver::PressKey(Key::Enter);
    ToolkitDriver::PressKey(Key::Escape);
  });
  current_ = progress;
}

void InputScript::End() {
  // The hook goes before the check, so no step can run after the verdict.
  toolkit_.Pump().SetIdleHook({});
  ExpectFinished();
  current_ = nullptr;
}

}  // namespace tilebloom::testing
