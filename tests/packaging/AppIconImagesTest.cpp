// The program's icon sizes carried for a window's icon list decode to what they claim to be.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "resources/AppIconImages.h"

namespace tilebloom {
namespace {

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;  // one value per pixel, rows top-down
};

Decoded DecodePng(std::span<const std::uint8_t> png) {
  Decoded out;
  SDL_RWops* source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (source == nullptr || !IMG_isPNG(source)) {
    if (source != nullptr) SDL_RWclose(source);
    return out;
  }
  SDL_Surface* surface = IMG_LoadPNG_RW(source);
  SDL_RWclose(source);
  if (surface == nullptr) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  if (rgba == nullptr) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) out.alpha.push_back(row[x * 4 + 3]);
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(AppIconImages, EverySizeDecodesToASquareOfThatSizeSmallestFirst) {
  std::vector<int> sizes;
  for (const auto& image : resources::AppIconImages()) {
    sizes.push_back(image.size);
    const Decoded decoded = DecodePng(image.png);
    ASSERT_EQ(decoded.width, image.size) << "the " << image.size << "-pixel icon";
    ASSERT_EQ(decoded.height, image.size) << "the " << image.size << "-pixel icon";
    const int middle = image.size / 2;
    EXPECT_EQ(decoded.alpha[static_cast<std::size_t>(middle * image.size + middle)], 255)
        << "the centre of the " << image.size << "-pixel icon is drawn";
    EXPECT_EQ(decoded.alpha[0], 0) << "the corner of the " << image.size << "-pixel icon is see-through";
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 48, 64, 128, 256}));
}

// The two smallest are drawn pixel by pixel: a rendered, smoothed picture would show as
// pixels half see-through along every edge.
TEST(AppIconImages, HandDrawnSizesHaveNoHalfSeeThroughPixel) {
  for (const auto& image : resources::AppIconImages()) {
    if (image.size > 24) continue;
    for (std::uint8_t alpha : DecodePng(image.png).alpha) {
      ASSERT_TRUE(alpha == 0 || alpha == 255) << "the " << image.size << "-pixel icon has alpha " << int{alpha};
    }
  }
}

}  // namespace
}  // namespace tilebloom
