// The program's icon sizes carried for a window's icon list: each decodes, as the program decodes
// it, to exactly the picture installed for the desktop at that size.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SurfaceImage.h"
#include "platform/services/PictureDecoder.h"
#include "resources/AppIconImages.h"

namespace tilebloom {
namespace {

// The installed PNG of that size, decoded by SDL_image as the reference.
std::optional<platform::Image> InstalledPng(int size) {
  const std::string path = std::string(TILEBLOOM_APP_ICON_DIR) + "/tilebloom-" + std::to_string(size) + ".png";
  return tilebloom::testing::TakeSurfaceImage(IMG_Load(path.c_str()));
}

TEST(AppIconImages, EverySizeDecodesToTheInstalledPictureOfThatSizeSmallestFirst) {
  std::vector<int> sizes;
  for (const auto& icon : resources::AppIconImages()) {
    sizes.push_back(icon.size);
    const auto carried = platform::PictureDecoder::DecodePicture(icon.bmp);
    ASSERT_TRUE(carried) << "the " << icon.size << "-pixel icon";
    ASSERT_EQ(carried->width, icon.size);
    ASSERT_EQ(carried->height, icon.size);
    const auto installed = InstalledPng(icon.size);
    ASSERT_TRUE(installed) << "tilebloom-" << icon.size << ".png: " << IMG_GetError();
    // Alpha included: a bitmap whose alpha SDL dropped would come out opaque all over.
    EXPECT_TRUE(carried->pixels == installed->pixels) << "the " << icon.size << "-pixel icon differs from its PNG";
    const int middle = icon.size / 2;
    EXPECT_EQ(carried->At(middle, middle) >> 24, 0xFFu) << "the centre of the " << icon.size << "-pixel icon is drawn";
    EXPECT_EQ(carried->At(0, 0) >> 24, 0u) << "the corner of the " << icon.size << "-pixel icon is see-through";
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 48, 64, 128}));
}

// The two smallest are drawn pixel by pixel: a rendered, smoothed picture would show as
// pixels half see-through along every edge.
TEST(AppIconImages, HandDrawnSizesHaveNoHalfSeeThroughPixel) {
  for (const auto& icon : resources::AppIconImages()) {
    if (icon.size > 24) continue;
    const auto carried = platform::PictureDecoder::DecodePicture(icon.bmp);
    ASSERT_TRUE(carried);
    for (std::uint32_t pixel : carried->pixels) {
      const std::uint32_t alpha = pixel >> 24;
      ASSERT_TRUE(alpha == 0 || alpha == 255) << "the " << icon.size << "-pixel icon has alpha " << alpha;
    }
  }
}

}  // namespace
}  // namespace tilebloom
