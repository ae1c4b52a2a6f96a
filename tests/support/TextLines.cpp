// Test support: the program's multi-line texts split at their "|" line breaks.
#include "TextLines.h"

namespace tilebloom::testing {

std::vector<std::string> SplitAtBars(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    lines.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return lines;
    start = bar + 1;
  }
}

}  // namespace tilebloom::testing
