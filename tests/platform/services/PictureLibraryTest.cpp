// SDL_image is no part of start-up: bitmaps, icons, cursors and the window icon list's sizes
// decode without it, a GIF loads it.
// A program of its own, so that nothing else has loaded the library before.
#include <dlfcn.h>
#include <gtest/gtest.h>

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

TEST(PictureLibraryTest, OnlyTheFirstGifLoadsSdlImage) {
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

}  // namespace
}  // namespace tilebloom::platform
