// The device scale chosen from the desktop's settings and the room on the screen.
#include "platform/toolkit/DeviceScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tilebloom::platform {
namespace {

constexpr int kClassicDpi = 96;

// A text of only blanks gives an empty view, which both parsers reject.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A whole number from 1 to kMaxDeviceScale, nothing else around it but blanks.
std::optional<int> ParseScale(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view digits = Trimmed(*text);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects trailing text such as "2x"; std::from_chars takes no '+', so "+2" is
  // rejected too.
  if (digits.empty() || digits.front() == '-' || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  if (value < 1 || value > kMaxDeviceScale) return std::nullopt;
  return value;
}

// A positive dpi, fraction allowed, turned into a scale: halves round up, at least 1.
std::optional<int> ScaleOfDpi(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view number = Trimmed(*text);
  double dpi = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), dpi);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (!std::isfinite(dpi) || dpi <= 0) return std::nullopt;
  // For example 200 dpi gives 2.08 + 0.5 and floors to 2; below 48 dpi the result is 0 and becomes
  // 1 below.
  const double scale = std::floor(dpi / kClassicDpi + 0.5);
  // Too large is rejected rather than clamped, so ChooseScale falls through to the next setting:
  // 816 dpi gives 9 and none.
  if (scale > kMaxDeviceScale) return std::nullopt;
  return scale < 1 ? 1 : static_cast<int>(scale);
}

}  // namespace

int ChooseScale(const ScaleInputs& inputs) {
  // Each setting is consulted only when every one before it was absent or invalid.
  std::optional<int> chosen = ParseScale(inputs.tilebloom_scale);
  if (!chosen) chosen = ScaleOfDpi(inputs.xft_dpi);
  if (!chosen) chosen = ParseScale(inputs.gdk_scale);
  return FittingScale(chosen.value_or(1), inputs.usable, inputs.client, inputs.frame);
}

int FittingScale(int scale, const PixelSize& usable, const PixelSize& client, const PixelSize& frame) {
  // A side of usable 0 or less always fits: with client width 640, frame 10 and usable 1366, n = 2
  // needs 1290 and fits, n = 3 needs 1930 and does not.
  const auto fits = [&](int n) {
    const bool width_fits = usable.width <= 0 || client.width * n + frame.width <= usable.width;
    const bool height_fits = usable.height <= 0 || client.height * n + frame.height <= usable.height;
    return width_fits && height_fits;
  };
  while (scale > 1 && !fits(scale)) --scale;
  return std::max(scale, 1);
}

}  // namespace tilebloom::platform
