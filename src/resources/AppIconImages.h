// The program's icon at a window's other sizes, as 32-bit bitmaps with alpha for its icon list.
#pragma once

#include <cstdint>
#include <span>

namespace tilebloom::resources {

// One size of the icon: a square bitmap file image of `size` by `size` pixels whose header
// carries an alpha mask, so SDL decodes it without any image library.
struct AppIconImage {
  int size;
  std::span<const std::uint8_t> bmp;
};

// The icon at 16, 24, 48, 64 and 128 pixels, smallest first. The 32-pixel image is not among
// them: it is TILEBLOOM_ICO's, which the embedded items carry.
std::span<const AppIconImage> AppIconImages();

}  // namespace tilebloom::resources
