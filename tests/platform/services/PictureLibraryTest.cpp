// SDL_image is no part of start-up: bitmaps, icons, cursors and the window icon list's sizes
// decode without it, a GIF loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/services/PictureDecoder.h"
#include "platform/toolkit/X11WindowHints.h"
#include "resources/EmbeddedItems.h"
#include "ui/CataloguePictureSource.h"

namespace tilebloom::platform {
namespace {

bool SdlImageLoaded() {
  void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

// The decoding of a process that has shown no picture yet.
void DecodeEachKindThenAGif() {
  using resources::ItemKind;
  ASSERT_FALSE(SdlImageLoaded());
  EXPECT_TRUE(PictureDecoder::DecodePicture(*resources::FindEmbedded(ItemKind::Picture, "BACK_BMP")));
  EXPECT_TRUE(PictureDecoder::DecodeIcon(*resources::FindEmbedded(ItemKind::Icon, "ABOUT_ICO")));
  EXPECT_TRUE(PictureDecoder::DecodeCursor(*resources::FindEmbedded(ItemKind::Cursor, "GLOVE_CUR")));
  ui::CataloguePictureSource catalogue;
  for (std::string_view name : WindowIconNames()) EXPECT_TRUE(catalogue.Icon(name, false)) << name;
  const std::uint8_t not_a_picture[] = {'G', 'I', 'F', '0', '0', '0', 0, 0};
  EXPECT_FALSE(PictureDecoder::DecodePicture(not_a_picture));
  EXPECT_FALSE(SdlImageLoaded());

  const auto logo = PictureDecoder::DecodePicture(*resources::FindEmbedded(ItemKind::Picture, "LOGO_GIF"));
  ASSERT_TRUE(logo.has_value());
  EXPECT_GT(logo->width, 0);
  EXPECT_TRUE(SdlImageLoaded());
}

// Run in a process of its own, started afresh, so that nothing has loaded the library before,
// however often and in whatever order the tests run.
TEST(PictureLibraryTest, OnlyTheFirstGifLoadsSdlImage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        DecodeEachKindThenAGif();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tilebloom::platform
