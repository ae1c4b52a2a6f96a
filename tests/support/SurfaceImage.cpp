// Test support: an SDL surface read back as the program's own picture type, for comparing with it.
#include "SurfaceImage.h"

#include <cstddef>
#include <cstdint>

namespace tilebloom::testing {

std::optional<platform::Image> TakeSurfaceImage(SDL_Surface* surface) {
  if (surface == nullptr) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (argb == nullptr) return std::nullopt;
  platform::Image image;
  image.width = argb->w;
  image.height = argb->h;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    image.pixels.insert(image.pixels.end(), row, row + argb->w);
  }
  SDL_FreeSurface(argb);
  return image;
}

}  // namespace tilebloom::testing
