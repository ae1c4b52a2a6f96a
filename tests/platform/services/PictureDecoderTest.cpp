// The icon and cursor decoding against SDL_image's, which the program used before it decoded them
// itself: every embedded icon and cursor, a table of generated ones and every cut-off length of one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "SurfaceImage.h"
#include "platform/services/PictureDecoder.h"
#include "resources/EmbeddedItems.h"

namespace tilebloom::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// SDL_image's picture of the bytes as 0xAARRGGBB rows, or nothing when it refuses them.
std::optional<Image> Reference(std::span<const std::uint8_t> bytes, bool cursor) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = cursor ? IMG_LoadCUR_RW(source) : IMG_LoadICO_RW(source);
  SDL_RWclose(source);
  std::optional<Image> image = tilebloom::testing::TakeSurfaceImage(loaded);
  if (image && image->pixels.empty()) return std::nullopt;
  return image;
}

void ExpectSameAsReference(std::span<const std::uint8_t> bytes, bool cursor, const std::string& what) {
  const std::optional<Image> expected = Reference(bytes, cursor);
  std::optional<Image> decoded;
  if (cursor) {
    if (auto decoded_cursor = PictureDecoder::DecodeCursor(bytes)) decoded = decoded_cursor->image;
  } else {
    decoded = PictureDecoder::DecodeIcon(bytes);
  }
  ASSERT_EQ(decoded.has_value(), expected.has_value()) << what;
  if (!expected) return;
  EXPECT_EQ(decoded->width, expected->width) << what;
  EXPECT_EQ(decoded->height, expected->height) << what;
  EXPECT_EQ(decoded->pixels, expected->pixels) << what;
}

void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

struct IconImage {
  int width;
  int height;
  int bits;
  std::uint32_t colours_used = 0;  // 0: all the bit count allows
  std::uint8_t directory_colours = 0;
};

// A simple generator of pixel, palette and mask bytes, so that every bit position and padding
// byte matters; one runs through all the images of a file.
class ByteGenerator {
 public:
  std::uint8_t Next() {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<std::uint8_t>(seed_ >> 16);
  }

 private:
  std::uint32_t seed_ = 12345;
};

// The palette of an image of 8 bits or fewer; some entries carry a non-zero fourth byte, which
// becomes alpha.
void PutPalette(Bytes& body, const IconImage& image, ByteGenerator& bytes) {
  if (image.bits > 8) return;
  const std::uint32_t colours = image.colours_used != 0 ? image.colours_used : 1u << image.bits;
  for (std::uint32_t i = 0; i < colours; ++i) {
    for (int c = 0; c < 3; ++c) body.push_back(bytes.Next());
    body.push_back(i % 5 == 0 ? 0x40 : 0);
  }
}

// One image of an icon or cursor file: its header, palette, colour rows and mask.
Bytes IconBody(const IconImage& image, ByteGenerator& bytes) {
  Bytes body;
  Put32(body, 40);
  Put32(body, static_cast<std::uint32_t>(image.width));
  Put32(body, static_cast<std::uint32_t>(image.height * 2));
  Put16(body, 1);
  Put16(body, static_cast<unsigned>(image.bits));
  for (int i = 0; i < 6; ++i) Put32(body, i == 4 ? image.colours_used : 0);  // colours used is the 5th
  PutPalette(body, image, bytes);
  const auto padded = [](int row_bytes) { return (row_bytes + 3) / 4 * 4; };
  const int colour_row = padded((image.width * image.bits + 7) / 8);
  const int mask_row = padded((image.width + 7) / 8);
  const std::uint32_t limit = image.colours_used != 0 ? image.colours_used : 256;
  for (int y = 0; y < image.height; ++y) {
    for (int i = 0; i < colour_row; ++i) {
      std::uint8_t value = bytes.Next();
      // Indices stay inside the palette written.
      if (image.bits == 8) value = static_cast<std::uint8_t>(value % limit);
      if (image.bits == 4 && limit < 16) value &= 0x55;  // 0, 1, 4 or 5
      body.push_back(value);
    }
  }
  for (int y = 0; y < image.height * mask_row; ++y) body.push_back(bytes.Next());
  return body;
}

// An icon (type 1) or cursor (type 2) file with one generated image per entry.
Bytes MakeIconFile(unsigned type, const std::vector<IconImage>& images) {
  Bytes file;
  Put16(file, 0);
  Put16(file, type);
  Put16(file, static_cast<unsigned>(images.size()));
  std::vector<Bytes> bodies;
  bodies.reserve(images.size());
  ByteGenerator bytes;
  for (const IconImage& image : images) bodies.push_back(IconBody(image, bytes));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    file.push_back(static_cast<std::uint8_t>(images[i].width));
    file.push_back(static_cast<std::uint8_t>(images[i].height));
    file.push_back(images[i].directory_colours);
    file.push_back(0);
    Put16(file, static_cast<unsigned>(i) + 3);  // a cursor's hotspot x; an icon's planes
    Put16(file, static_cast<unsigned>(i) + 7);  // a cursor's hotspot y; an icon's bit count
    Put32(file, static_cast<std::uint32_t>(bodies[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const Bytes& body : bodies) file.insert(file.end(), body.begin(), body.end());
  return file;
}

TEST(PictureDecoderTest, EmbeddedIconsAndCursorsDecodeAsSdlImageDecodesThem) {
  int checked = 0;
  for (const resources::EmbeddedItem& item : resources::AllEmbedded()) {
    if (item.kind == resources::ItemKind::Picture) continue;
    ExpectSameAsReference(item.bytes, item.kind == resources::ItemKind::Cursor, std::string(item.key));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(PictureDecoderTest, GeneratedIconsOfEveryDepthDecodeAsSdlImageDecodesThem) {
  const std::vector<std::vector<IconImage>> cases = {
      {{32, 32, 1, 0, 2}},
      {{5, 3, 1, 0, 2}},
      {{32, 32, 4, 0, 16}},
      {{7, 5, 4, 0, 16}},
      {{3, 2, 4, 6, 6}},
      {{32, 32, 8, 0, 0}},
      {{5, 7, 8, 0, 0}},
      {{9, 4, 8, 20, 20}},
      {{16, 16, 24, 0, 0}},
      {{5, 3, 24, 0, 0}},
      {{16, 16, 32, 0, 0}},
      {{3, 5, 32, 0, 0}},
      {{1, 1, 1, 0, 2}},
      {{33, 2, 1, 0, 2}},
      // The first entry with the most colours is drawn; 0 counts as 256.
      {{8, 8, 4, 0, 16}, {8, 8, 8, 0, 0}},
      {{8, 8, 8, 0, 0}, {8, 8, 4, 0, 16}},
      {{8, 8, 4, 0, 16}, {6, 6, 4, 0, 16}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (const unsigned type : {1u, 2u}) {
      const Bytes file = MakeIconFile(type, cases[i]);
      ExpectSameAsReference(file, type == 2, "case " + std::to_string(i) + " type " + std::to_string(type));
    }
  }
}

TEST(PictureDecoderTest, CursorsKeepTheHotspotOfTheDrawnImage) {
  const Bytes file = MakeIconFile(2, {{8, 8, 1, 0, 2}, {8, 8, 4, 0, 16}, {8, 8, 1, 0, 2}});
  const auto cursor = PictureDecoder::DecodeCursor(file);
  ASSERT_TRUE(cursor.has_value());
  EXPECT_EQ(cursor->hotspot_x, 4);
  EXPECT_EQ(cursor->hotspot_y, 8);
}

TEST(PictureDecoderTest, DamagedIconsAreRefusedWhereSdlImageRefusesThem) {
  // Every length cut off after the directory, for an icon whose rows need padding.
  for (const IconImage image :
       {IconImage{5, 3, 4, 0, 16}, IconImage{33, 2, 1, 0, 2}, IconImage{3, 2, 24, 0, 0}, IconImage{2, 2, 32, 0, 0}}) {
    const Bytes file = MakeIconFile(1, {image});
    for (std::size_t length = 22; length <= file.size(); ++length) {
      ExpectSameAsReference(std::span(file).first(length), false,
                            std::to_string(image.bits) + " bits, " + std::to_string(length) + " bytes");
    }
  }
  // Headers it does not take: another header size, compression, a bit count of 16, an offset past the end.
  const Bytes good = MakeIconFile(1, {{4, 4, 4, 0, 16}});
  for (const auto& [at, value] :
       std::vector<std::pair<std::size_t, std::uint8_t>>{{22, 12}, {22 + 16, 1}, {22 + 14, 16}, {18, 0xF0}}) {
    Bytes damaged = good;
    damaged[at] = value;
    ExpectSameAsReference(damaged, false, "byte " + std::to_string(at));
  }
}

}  // namespace
}  // namespace tilebloom::platform
