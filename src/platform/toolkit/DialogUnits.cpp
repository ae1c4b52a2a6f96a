// Dialog unit arithmetic in integers, so every platform rounds the same way.
#include "platform/toolkit/DialogUnits.h"

namespace tilebloom::platform {
namespace {

// round(value * numerator / denominator), halves away from zero.
int MulDivRound(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  const long long result = product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
  return static_cast<int>(result);
}

}  // namespace

DialogUnits::DialogUnits(int alphabet_width, int char_height)
    : average_width_((alphabet_width / 26 + 1) / 2), char_height_(char_height) {}

int DialogUnits::ToPixelsX(int units) const { return MulDivRound(units, average_width_, 4); }
int DialogUnits::ToPixelsY(int units) const { return MulDivRound(units, char_height_, 8); }

int DialogUnits::PixelEm(int points, int dpi) { return MulDivRound(points, dpi, 72); }

}  // namespace tilebloom::platform
