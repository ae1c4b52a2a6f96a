// The program's icon at the desktop's other sizes, as PNG file images for a window's icon list.
#pragma once

#include <cstdint>
#include <span>

namespace tilebloom::resources {

// One size of the icon: a square PNG of `size` by `size` pixels, byte for byte.
struct AppIconImage {
  int size;
  std::span<const std::uint8_t> png;
};

// The icon at 16, 24, 48, 64, 128 and 256 pixels, smallest first. The 32-pixel image is not
// among them: it is TILEBLOOM_ICO's, which the embedded items carry.
std::span<const AppIconImage> AppIconImages();

}  // namespace tilebloom::resources
