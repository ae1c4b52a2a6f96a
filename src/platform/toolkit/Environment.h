// The program's environment, where a variable that is not set and one set to nothing differ.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tilebloom::platform {

// The value of the environment variable `name`; nothing when it is not set.
inline std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace tilebloom::platform
