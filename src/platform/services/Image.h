// A decoded picture in memory: what the catalogue hands out and the toolkit draws.
#pragma once

#include <cstdint>
#include <vector>

namespace tilebloom::platform {

// Pixels are 0xAARRGGBB, rows top-down, no padding; alpha 0 is see-through.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// A mouse pointer: its picture and the pixel that points.
struct CursorImage {
  Image image;
  int hotspot_x = 0;
  int hotspot_y = 0;
};

}  // namespace tilebloom::platform
