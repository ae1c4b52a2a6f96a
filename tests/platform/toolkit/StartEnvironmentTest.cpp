// Starting the windowing layer leaves the process environment as it found it, whatever the user set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::platform {
namespace {

std::vector<std::string> Environment() {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
  std::sort(variables.begin(), variables.end());
  return variables;
}

// What `after` holds that `before` does not ("+NAME=value") and the other way round ("-NAME=value").
std::vector<std::string> Changes(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> changes;
  for (const std::string& variable : after) {
    if (!std::binary_search(before.begin(), before.end(), variable)) changes.push_back("+" + variable);
  }
  for (const std::string& variable : before) {
    if (!std::binary_search(after.begin(), after.end(), variable)) changes.push_back("-" + variable);
  }
  return changes;
}

void Assign(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

// The variables the video start sets for itself: each either the user's own or not there at all.
TEST(StartEnvironmentTest, StartingAndStoppingLeavesEveryVariableAsItWas) {
  struct Case {
    const char* compose_file;
    const char* x11_class;
    const char* wayland_class;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr},
      {"/home/player/.XCompose", "player-class", "player-app-id"},
      {"", nullptr, "player-app-id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XCOMPOSEFILE ") + (c.compose_file != nullptr ? c.compose_file : "(not set)"));
    Assign("XCOMPOSEFILE", c.compose_file);
    Assign("SDL_VIDEO_X11_WMCLASS", c.x11_class);
    Assign("SDL_VIDEO_WAYLAND_WMCLASS", c.wayland_class);
    const std::vector<std::string> before = Environment();
    {
      ToolkitContext toolkit;
      ASSERT_EQ(StartWindowing(toolkit), WindowingFailure::None);
      EXPECT_EQ(Changes(before, Environment()), std::vector<std::string>{}) << "after the start";
    }
    StopWindowing();
    EXPECT_EQ(Changes(before, Environment()), std::vector<std::string>{}) << "after the stop";
  }
}

}  // namespace
}  // namespace tilebloom::platform
