// Test support: the program's multi-line texts split at their "|" line breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilebloom::testing {

// The text's lines: one more than it has "|" marks, empty where two marks meet or the text ends in one.
std::vector<std::string> SplitAtBars(std::string_view text);

}  // namespace tilebloom::testing
