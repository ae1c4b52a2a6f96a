// How a message box's text is made to fit on the screen.
#include "platform/toolkit/MessageBoxFit.h"

#include <algorithm>
#include <string_view>

namespace tilebloom::platform {
namespace {

// Not known before the window exists; the same allowance as a window's own scale takes.
constexpr PixelSize kDecorations{8, 40};
constexpr std::string_view kMore = "...";

// Whether `text` ends with a whole UTF-8 character: the last lead byte has all its followers.
bool EndsWithWholeCharacter(const std::string& text) {
  std::size_t followers = 0;
  std::size_t i = text.size();
  while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) {
    --i;
    ++followers;
  }
  if (i == 0) return followers == 0;
  const auto lead = static_cast<unsigned char>(text[i - 1]);
  const std::size_t needed = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  return followers == needed;
}

}  // namespace

PixelSize MessageBoxRoom(const PixelSize& usable, int scale) {
  const int n = std::max(scale, 1);
  const auto side = [n](int screen, int decorations) { return screen > 0 ? std::max(screen / n - decorations, 1) : 0; };
  return {side(usable.width, kDecorations.width), side(usable.height, kDecorations.height)};
}

void CutToLines(std::vector<std::string>& lines, std::size_t max_lines, int max_width,
                const TextWrap::Measure& measure) {
  max_lines = std::max<std::size_t>(max_lines, 1);
  if (lines.size() <= max_lines) return;
  lines.resize(max_lines);
  std::string& last = lines.back();
  while (!last.empty() && (!EndsWithWholeCharacter(last) || measure(last + std::string(kMore)) > max_width)) {
    last.pop_back();
  }
  last += kMore;
}

}  // namespace tilebloom::platform
