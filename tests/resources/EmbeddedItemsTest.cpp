// Every embedded item is where its key says, in the exact file form, and decodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/services/PictureDecoder.h"
#include "resources/EmbeddedItems.h"

namespace tilebloom {
namespace {

using platform::PictureDecoder;
using resources::FindEmbedded;
using resources::ItemKind;
using Bytes = std::span<const std::uint8_t>;

// Little-endian reads, as both the bitmap format and the icon format store their numbers.
std::uint32_t U16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// The expected form of an item, chosen in HasItsFileFormAndDecodes.
enum class Format { Bitmap, Gif, Icon16And256, Icon256, MonoCursor, Cursor16 };

struct Item {
  const char* key;
  ItemKind kind;
  Format format;
  // For cursors, these are compared with directory fields 4 and 6 and with the decoded hotspot;
  // other formats leave them at 0.
  int hotspot_x = 0;
  int hotspot_y = 0;
};

// The catalogue the program must carry, written out by hand on purpose: it is checked against what
// the build embedded, so it must not be derived from the embedded index itself.
std::vector<Item> Catalogue() {
  std::vector<Item> items;
  // Static so that the table can point at the texts.
  static const std::vector<std::string> faces = [] {
    // Six prefixes times eight faces give 48 keys.
    std::vector<std::string> k;
    for (std::string prefix : {"", "L", "S", "X", "M", "F"}) {
      for (int n = 1; n <= 8; ++n) k.push_back(prefix + std::to_string(n) + "_BMP");
    }
    return k;
  }();
  items.reserve(faces.size() + 15);  // the faces and the fifteen items named below
  // Each Item keeps only a pointer into the static vector, so these strings must outlive the
  // returned list.
  for (const auto& key : faces) items.push_back({key.c_str(), ItemKind::Picture, Format::Bitmap});
  items.push_back({"BACK_BMP", ItemKind::Picture, Format::Bitmap});
  items.push_back({"LOGO_GIF", ItemKind::Picture, Format::Gif});
  for (const char* key : {"COLORS_ICO", "ABC_ICO", "SHAPES_ICO", "MUPPETS_ICO", "FOOD_ICO", "XMAS_ICO", "EXIT_ICO",
                          "ABOUT_ICO", "TILEBLOOM_ICO"}) {
    items.push_back({key, ItemKind::Icon, Format::Icon16And256});
  }
  items.push_back({"TROPHY_ICO", ItemKind::Icon, Format::Icon256});
  items.push_back({"GLOVE_CUR", ItemKind::Cursor, Format::MonoCursor, 5, 2});
  items.push_back({"HAND_CUR", ItemKind::Cursor, Format::MonoCursor, 13, 3});
  items.push_back({"GLOBE_CUR", ItemKind::Cursor, Format::Cursor16, 12, 1});
  return items;
}

void ExpectBitmapForm(Bytes b) {
  // 55 pixels of 3 bytes is 165, padded to 168 per row; 168 * 55 = 9240 pixel bytes, plus the
  // 54-byte header before them makes 9294.
  ASSERT_EQ(b.size(), 9294u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 9294u);
  EXPECT_EQ(U32(b, 10), 54u);
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 55u);  // width
  EXPECT_EQ(U32(b, 22), 55u);  // positive height: rows bottom-up
  EXPECT_EQ(U16(b, 26), 1u);
  EXPECT_EQ(U16(b, 28), 24u);
  EXPECT_EQ(U32(b, 30), 0u);  // no compression
  EXPECT_EQ(U32(b, 34), 9240u);
  EXPECT_EQ(U32(b, 38), 3700u);
  EXPECT_EQ(U32(b, 42), 3700u);
  EXPECT_EQ(U32(b, 46), 0u);  // no colour table
}

void ExpectGifForm(Bytes b) {
  // The 13-byte header and 192-byte colour table come first, so anything shorter than these plus
  // some blocks fails at once.
  ASSERT_GT(b.size(), 13u + 192u + 8u + 10u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF89a");
  EXPECT_EQ(U16(b, 6), 72u);
  EXPECT_EQ(U16(b, 8), 76u);
  EXPECT_EQ(b[10] & 0x80, 0x80);  // a global colour table...
  EXPECT_EQ(b[10] & 0x07, 5);     // ...of 2^(5+1) = 64 entries
  // Blocks start after the header and the 64 three-byte colour entries.
  std::size_t at = 13 + 64 * 3;
  int frames = 0;
  int controls = 0;
  // The walk stops at the trailer byte 0x3b; each pass handles one extension or one image.
  while (at < b.size() && b[at] != 0x3b) {
    if (b[at] == 0x21) {  // extension: label, then sub-blocks
      if (b[at + 1] == 0xf9) {
        ++controls;
        // Byte 3 of a graphic control extension is its packed field, and bit 0 there is the
        // transparency flag.
        EXPECT_EQ(b[at + 3] & 0x01, 0) << "no transparent colour";
      }
      // Skips the introducer and the label; the sub-block loop below skips the rest.
      at += 2;
    } else {
      ASSERT_EQ(b[at], 0x2c) << "unexpected block at " << at;
      ++frames;
      EXPECT_EQ(U16(b, at + 5), 72u);
      EXPECT_EQ(U16(b, at + 7), 76u);
      EXPECT_EQ(b[at + 9] & 0x40, 0) << "not interlaced";
      EXPECT_EQ(b[at + 9] & 0x80, 0) << "no local colour table";
      // The 10-byte image descriptor plus the code-size byte is 11.
      at += 11;  // descriptor, then the LZW code size
    }
    while (at < b.size() && b[at] != 0) at += b[at] + 1u;
    ++at;
  }
  ASSERT_LT(at, b.size());
  // The loop must stop exactly on the trailer, which must be the last byte; trailing garbage would
  // fail here.
  EXPECT_EQ(at, b.size() - 1) << "the trailer ends the file";
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(controls, 1);
}

// Directory entries of an icon or cursor file: (colours, field 4, field 6, size, offset).
struct Entry {
  std::uint32_t width, height, colours, field_a, field_b, size, offset;
};
// Type 1 is an icon and type 2 is a cursor, after a zero reserved word and a count; each directory
// entry is 16 bytes.
std::vector<Entry> Directory(Bytes b, std::uint32_t type) {
  std::vector<Entry> entries;
  EXPECT_EQ(U16(b, 0), 0u);
  EXPECT_EQ(U16(b, 2), type);
  const std::uint32_t count = U16(b, 4);
  std::uint32_t end = 6 + 16 * count;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * i;
    Entry e{b[at], b[at + 1], b[at + 2], U16(b, at + 4), U16(b, at + 6), U32(b, at + 8), U32(b, at + 12)};
    // The first image must start right after the directory, and each later one right where the
    // previous one ended.
    EXPECT_EQ(e.offset, end) << "images follow one another";
    end = e.offset + e.size;
    entries.push_back(e);
  }
  // The last image must end the file, so no bytes lie between or after the images.
  EXPECT_EQ(end, b.size());
  return entries;
}

void ExpectImageHeader(Bytes b, const Entry& e, std::uint32_t bits) {
  EXPECT_EQ(e.width, 32u);
  EXPECT_EQ(e.height, 32u);
  EXPECT_EQ(U32(b, e.offset), 40u);
  // Height 64 is twice the 32-pixel picture, because the colour rows and the mask rows are counted
  // together.
  EXPECT_EQ(U32(b, e.offset + 4), 32u);
  EXPECT_EQ(U32(b, e.offset + 8), 64u);  // colour bits and mask together
  EXPECT_EQ(U16(b, e.offset + 14), bits);
}

// gtest prints a parameter through this, so failures name the item by its key.
void PrintTo(const Item& item, std::ostream* out) { *out << item.key; }

// Each form's bytes as the file has them, then what the program decodes from them.
void ExpectBitmapItem(const Item& item, Bytes b) {
  ExpectBitmapForm(b);
  const auto image = PictureDecoder::DecodePicture(b);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 55);
  ASSERT_EQ(image->height, 55);
  // Top-down and opaque: compare with the stored bottom-up BGR rows.
  for (int y : {0, 27, 54}) {
    for (int x : {0, 13, 27, 54}) {
      // Row 54 - y because rows are stored bottom-up; 168 is the padded row length. For y = 0 and
      // x = 0 this gives 54 + 54 * 168 = 9126, the last stored row.
      const std::size_t at = 54 + static_cast<std::size_t>(54 - y) * 168 + static_cast<std::size_t>(x) * 3;
      // Stored bytes are blue, green, red; the decoded pixel puts red highest and sets alpha to
      // 0xff.
      const std::uint32_t expected = 0xff000000u | (b[at + 2] << 16) | (b[at + 1] << 8) | b[at];
      EXPECT_EQ(image->At(x, y), expected) << item.key << " at " << x << "," << y;
    }
  }
}

void ExpectGifItem(Bytes b) {
  ExpectGifForm(b);
  const auto image = PictureDecoder::DecodePicture(b);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 72);
  EXPECT_EQ(image->height, 76);
  EXPECT_EQ(image->At(0, 0), 0xff000000u) << "the logo sits on a black panel";
}

void ExpectIconItem(const Item& item, Bytes b) {
  const auto entries = Directory(b, 1);
  const bool both = item.format == Format::Icon16And256;
  ASSERT_EQ(entries.size(), both ? 2u : 1u);
  if (both) {
    EXPECT_EQ(entries[0].colours, 16u);
    // A 4-bit 32 by 32 image is 40 header + 16 * 4 table + 32 * 16 pixels + 32 * 4 mask = 744
    // bytes.
    EXPECT_EQ(entries[0].size, 744u);
    ExpectImageHeader(b, entries[0], 4);
  }
  const Entry& full = entries.back();
  EXPECT_EQ(full.colours, 0u);
  EXPECT_EQ(full.field_a, 1u);  // planes
  EXPECT_EQ(full.field_b, 8u);  // bits per pixel
  // An 8-bit image is 40 + 256 * 4 + 32 * 32 + 32 * 4 = 2216 bytes.
  EXPECT_EQ(full.size, 2216u);
  ExpectImageHeader(b, full, 8);
  // The decoder shows the 256-colour image: check every pixel against it.
  const auto image = PictureDecoder::DecodeIcon(b);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 32);
  ASSERT_EQ(image->height, 32);
  const std::size_t table = full.offset + 40;
  const std::size_t colours = table + 1024;
  // The AND mask follows the 1024 one-byte pixel indexes, at 4 bytes per 32-pixel row.
  const std::size_t mask = colours + 1024;
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const auto row = static_cast<std::size_t>(31 - y);
      // Mask rows are bottom-up and the first pixel is the top bit; a set bit means the pixel is
      // see-through, whatever its colour index says.
      const bool clear = ((b[mask + row * 4 + x / 8] >> (7 - x % 8)) & 1) != 0;
      // Each table entry is 4 bytes in blue, green, red order.
      const std::size_t entry = table + std::size_t{4} * b[colours + row * 32 + x];
      const std::uint32_t rgb = (b[entry + 2] << 16) | (b[entry + 1] << 8) | b[entry];
      if (clear) {
        EXPECT_EQ(image->At(x, y) >> 24, 0u) << item.key << " at " << x << "," << y;
      } else {
        ++opaque;
        EXPECT_EQ(image->At(x, y), 0xff000000u | rgb) << item.key << " at " << x << "," << y;
      }
    }
  }
  // More than 200 of the 1024 pixels must be opaque.
  EXPECT_GT(opaque, 200) << "an icon is more than a speck";
}

void ExpectCursorItem(const Item& item, Bytes b) {
  const auto entries = Directory(b, 2);
  ASSERT_EQ(entries.size(), 1u);
  const bool mono = item.format == Format::MonoCursor;
  EXPECT_EQ(entries[0].colours, mono ? 2u : 16u);
  // In a cursor directory, fields 4 and 6 hold the hotspot instead of planes and bits.
  EXPECT_EQ(entries[0].field_a, static_cast<std::uint32_t>(item.hotspot_x));
  EXPECT_EQ(entries[0].field_b, static_cast<std::uint32_t>(item.hotspot_y));
  // A 1-bit image is 40 + 2 * 4 + 32 * 4 + 32 * 4 = 304 bytes; a 4-bit one is 744, as for icons.
  EXPECT_EQ(entries[0].size, mono ? 304u : 744u);
  ExpectImageHeader(b, entries[0], mono ? 1 : 4);
  const auto cursor = PictureDecoder::DecodeCursor(b);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->image.width, 32);
  EXPECT_EQ(cursor->image.height, 32);
  EXPECT_EQ(cursor->hotspot_x, item.hotspot_x);
  EXPECT_EQ(cursor->hotspot_y, item.hotspot_y);
  EXPECT_EQ(cursor->image.At(item.hotspot_x, item.hotspot_y) >> 24, 0xffu) << "the hotspot is on the drawing";
  EXPECT_EQ(cursor->image.At(31, 31) >> 24, 0u) << "the corner is see-through";
  if (mono) {
    // A monochrome cursor's drawn pixels may only be opaque black or opaque white.
    for (std::uint32_t pixel : cursor->image.pixels) {
      if (pixel >> 24) {
        EXPECT_TRUE(pixel == 0xff000000u || pixel == 0xffffffffu) << std::hex << pixel;
      }
    }
  }
}

class EmbeddedItemTest : public testing::TestWithParam<Item> {};

TEST_P(EmbeddedItemTest, HasItsFileFormAndDecodes) {
  const Item& item = GetParam();
  const auto found = FindEmbedded(item.kind, item.key);
  ASSERT_TRUE(found) << item.key;
  const Bytes b = *found;
  switch (item.format) {
    case Format::Bitmap:
      ExpectBitmapItem(item, b);
      break;
    case Format::Gif:
      ExpectGifItem(b);
      break;
    case Format::Icon16And256:
    case Format::Icon256:
      ExpectIconItem(item, b);
      break;
    case Format::MonoCursor:
    case Format::Cursor16:
      ExpectCursorItem(item, b);
      break;
  }
}

// Each generated test is named by its key, which holds only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EmbeddedItemTest, testing::ValuesIn(Catalogue()),
                         [](const testing::TestParamInfo<Item>& param) { return std::string(param.param.key); });

TEST(EmbeddedItems, CatalogueHoldsExactlyTheListedItems) {
  std::set<std::pair<int, std::string>> expected;
  std::set<std::pair<int, std::string>> carried;
  // Sets of kind and key make order irrelevant; an item missing from either side, or extra in it,
  // fails the comparison.
  for (const Item& item : Catalogue()) expected.emplace(static_cast<int>(item.kind), item.key);
  for (const auto& item : resources::AllEmbedded()) carried.emplace(static_cast<int>(item.kind), std::string(item.key));
  EXPECT_EQ(carried, expected);
}

TEST(EmbeddedItems, FacesOfOneSetDifferFromOneAnother) {
  for (std::string prefix : {"", "L", "S", "X", "M", "F"}) {
    std::set<std::vector<std::uint32_t>> faces;
    for (int n = 1; n <= 8; ++n) {
      const auto image =
          PictureDecoder::DecodePicture(*FindEmbedded(ItemKind::Picture, prefix + std::to_string(n) + "_BMP"));
      ASSERT_TRUE(image);
      // Identical pictures collapse into one set entry, so a repeated face leaves fewer than
      // eight.
      faces.insert(image->pixels);
    }
    EXPECT_EQ(faces.size(), 8u) << "set " << prefix;
  }
}

TEST(EmbeddedItems, KindAndKeyMustBothMatch) {
  // The wrong kind, a lower-case key and a key without its suffix must each find nothing.
  EXPECT_FALSE(FindEmbedded(ItemKind::Icon, "BACK_BMP"));
  EXPECT_FALSE(FindEmbedded(ItemKind::Picture, "back_bmp"));
  EXPECT_FALSE(FindEmbedded(ItemKind::Cursor, "GLOVE"));
}

TEST(PictureDecoder, RefusesDataOfAnotherKindOrDamaged) {
  const Bytes bitmap = *FindEmbedded(ItemKind::Picture, "1_BMP");
  const Bytes icon = *FindEmbedded(ItemKind::Icon, "ABOUT_ICO");
  const Bytes cursor = *FindEmbedded(ItemKind::Cursor, "GLOVE_CUR");
  const std::vector<std::uint8_t> junk(100, 0x5a);
  EXPECT_FALSE(PictureDecoder::DecodePicture({}));
  EXPECT_FALSE(PictureDecoder::DecodePicture(junk));
  EXPECT_FALSE(PictureDecoder::DecodePicture(icon));
  // The first 1000 of the 9294 bytes: the header is intact but the pixels are cut off.
  EXPECT_FALSE(PictureDecoder::DecodePicture(bitmap.first(1000)));
  EXPECT_FALSE(PictureDecoder::DecodeIcon(bitmap));
  EXPECT_FALSE(PictureDecoder::DecodeIcon(icon.first(40)));
  EXPECT_FALSE(PictureDecoder::DecodeCursor(icon));
  EXPECT_FALSE(PictureDecoder::DecodeCursor(cursor.first(20)));
  EXPECT_FALSE(PictureDecoder::DecodeCursor(junk));
}

}  // namespace
}  // namespace tilebloom
