// Greedy word wrapping measured in pixels by the caller's font.
#include "platform/toolkit/TextWrap.h"

namespace tilebloom::platform {
namespace {

// Wraps greedily. Each piece is a word together with the blanks before it. The first piece on a
// line is always taken; a piece that does not fit starts the next line without its blanks. With
// one unit per byte and width 10, "aaaa bbbbbb" gives "aaaa" and "bbbbbb".
void WrapOne(std::string_view line, int max_width, const TextWrap::Measure& measure, std::vector<std::string>& out) {
  if (measure(line) <= max_width) {
    out.emplace_back(line);
    return;
  }
  std::string current;
  std::size_t pos = 0;
  while (pos < line.size()) {
    // Next word with the blanks before it.
    std::size_t end = pos;
    while (end < line.size() && line[end] == ' ') ++end;
    while (end < line.size() && line[end] != ' ') ++end;
    const std::string_view piece = line.substr(pos, end - pos);
    std::string candidate = current + std::string(piece);
    if (current.empty() || measure(candidate) <= max_width) {
      current = std::move(candidate);
    } else {
      out.push_back(current);
      const std::size_t first = piece.find_first_not_of(' ');
      current = first == std::string_view::npos ? std::string() : std::string(piece.substr(first));
    }
    // A single word too long for a line is cut where it no longer fits.
    while (measure(current) > max_width && current.size() > 1) {
      // At least one byte goes per cut, so the loop moves on even when one character alone is too
      // wide.
      std::size_t fit = 1;
      while (fit < current.size() && measure(std::string_view(current).substr(0, fit + 1)) <= max_width) ++fit;
      out.push_back(current.substr(0, fit));
      current.erase(0, fit);
    }
    pos = end;
  }
  // The last line is pushed even when empty, so an empty segment still yields one line.
  out.push_back(current);
}

}  // namespace

std::vector<std::string> TextWrap::Lines(std::string_view text, int max_width, const Measure& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    // Each "|" segment wraps on its own. A trailing "|" adds an empty last line, and empty text
    // gives one empty line.
    const std::size_t bar = text.find('|', start);
    const std::string_view line =
        text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    WrapOne(line, max_width, measure, lines);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return lines;
}

}  // namespace tilebloom::platform
