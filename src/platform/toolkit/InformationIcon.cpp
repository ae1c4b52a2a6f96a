// Shapes sampled 4 by 4 per pixel for smooth edges; no artwork is stored.
#include "platform/toolkit/InformationIcon.h"

#include <cmath>
#include <cstdint>

namespace tilebloom::platform {
namespace {

constexpr int kSize = 32;

// The disc has radius 14.5 around the icon's centre (16, 16). InRim is only asked about points
// already in the disc, so together they give a ring 1.2 wide.
bool InDisc(double x, double y) { return (x - 16) * (x - 16) + (y - 16) * (y - 16) <= 14.5 * 14.5; }
bool InRim(double x, double y) { return (x - 16) * (x - 16) + (y - 16) * (y - 16) >= 13.3 * 13.3; }

// The "i" is a round dot at (16, 8.5) plus a stem, a top serif and a foot, all as rectangles.
bool InLetter(double x, double y) {
  const bool dot = (x - 16) * (x - 16) + (y - 8.5) * (y - 8.5) <= 2.6 * 2.6;
  const bool stem = x >= 14 && x <= 18 && y >= 12.5 && y <= 24;
  const bool serif_top = x >= 12.5 && x <= 18 && y >= 12.5 && y <= 14.5;
  const bool foot = x >= 12 && x <= 20 && y >= 22.5 && y <= 24.5;
  return dot || stem || serif_top || foot;
}

// Only the three colour bytes are mixed, linearly: t 0 gives `a`, t 1 gives `b`, and channels 0x00
// and 0xFF at t 0.5 give lround(127.5) = 128. The top byte comes out 0.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double ca = (a >> shift) & 0xFF;
    const double cb = (b >> shift) & 0xFF;
    result |= static_cast<std::uint32_t>(std::lround(ca * (1 - t) + cb * t)) << shift;
  }
  return result;
}

Image Draw() {
  Image image;
  image.width = kSize;
  image.height = kSize;
  // Pixels start fully transparent, and pixels outside the disc keep that.
  image.pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
  constexpr std::uint32_t kBlue = 0x1E5BC6;
  constexpr std::uint32_t kDarkBlue = 0x0C2E78;
  constexpr std::uint32_t kWhite = 0xFFFFFF;
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      int disc = 0;
      int rim = 0;
      int letter = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // The 16 samples sit at the quarter-cell centres, offsets 0.125, 0.375, 0.625 and 0.875
          // across and down.
          const double x = px + (sx + 0.5) / 4;
          const double y = py + (sy + 0.5) / 4;
          if (!InDisc(x, y)) continue;
          ++disc;
          // The rim wins over the letter, so the letter only shows inside the ring.
          if (InRim(x, y)) {
            ++rim;
          } else if (InLetter(x, y)) {
            ++letter;
          }
        }
      }
      if (disc == 0) continue;
      std::uint32_t colour = kBlue;
      // Shares are taken of the disc's samples, not of all 16, since coverage already goes into
      // alpha; an edge pixel that is half disc and all rim comes out fully dark blue.
      colour = Blend(colour, kDarkBlue, static_cast<double>(rim) / disc);
      colour = Blend(colour, kWhite, static_cast<double>(letter) / disc);
      // Alpha follows the share of samples in the disc: 8 of 16 gives lround(127.5) = 128.
      const auto alpha = static_cast<std::uint32_t>(std::lround(255.0 * disc / 16));
      image.pixels[static_cast<std::size_t>(py) * kSize + static_cast<std::size_t>(px)] = (alpha << 24) | colour;
    }
  }
  return image;
}

}  // namespace

const Image& InformationIcon::Picture() {
  // Drawn once, at the first call; the function-local static keeps the picture for the rest of the
  // program, so the returned reference stays valid.
  static const Image picture = Draw();
  return picture;
}

}  // namespace tilebloom::platform
