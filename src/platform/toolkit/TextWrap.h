// Splits a message into lines: "|" breaks the line, and long lines wrap between words.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tilebloom::platform {

class TextWrap {
 public:
  using Measure = std::function<int(std::string_view)>;
  // A word wider than `max_width` on its own is broken between characters.
  static std::vector<std::string> Lines(std::string_view text, int max_width, const Measure& measure);
};

}  // namespace tilebloom::platform
