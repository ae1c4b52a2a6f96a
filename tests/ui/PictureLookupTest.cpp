// The lookup of picture names: the "~" rule, keys, kinds by extension, and the file branch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/TileSet.h"
#include "platform/services/PictureDecoder.h"
#include "platform/toolkit/X11WindowHints.h"
#include "resources/EmbeddedItems.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/CataloguePictureSource.h"
#include "ui/CongratulationText.h"
#include "ui/MainWindowDefinition.h"
#include "ui/PictureLookup.h"

namespace tilebloom::ui {
namespace {

using platform::Image;
using platform::PictureDecoder;
using resources::FindEmbedded;
using resources::ItemKind;

// Decodes the catalogue item itself as the expected image, with the icon decoder for icons and the
// picture decoder otherwise. A missing item fails the test and yields an empty Image, which the
// callers' size and pixel checks then reject.
Image Embedded(ItemKind kind, const std::string& key) {
  const auto bytes = FindEmbedded(kind, key);
  EXPECT_TRUE(bytes) << key;
  if (!bytes) return {};
  auto image = kind == ItemKind::Icon ? PictureDecoder::DecodeIcon(*bytes) : PictureDecoder::DecodePicture(*bytes);
  return image ? *image : Image{};
}

// Compares width, height and every pixel. Two different items of the same size still fail on the
// pixel check.
void ExpectSameImage(const std::shared_ptr<const Image>& found, const Image& expected, const std::string& name) {
  ASSERT_TRUE(found) << name;
  EXPECT_EQ(found->width, expected.width) << name;
  EXPECT_EQ(found->height, expected.height) << name;
  EXPECT_TRUE(found->pixels == expected.pixels) << name << " shows another item";
}

enum class Use { ControlPicture, BoxIcon, Pointer };

// One name to look up, with the catalogue item it must resolve to. The kind and key are worked out
// by the helpers below, independently of PictureLookup.
struct NameCase {
  std::string name;
  Use use;
  // Whether the name comes from a window definition rather than from code at run time. The lookup
  // treats these two cases differently.
  bool from_definition;
  ItemKind kind;
  std::string key;
};

// The item key a name must find: the name without its "~", "." as "_", letters in upper case.
std::string KeyFor(std::string_view name) {
  // Only one leading "~" is dropped.
  if (name.starts_with('~')) name.remove_prefix(1);
  std::string key;
  // For example, "~m1.bmp" becomes "m1.bmp" and then "M1_BMP".
  for (char c : name) key += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// The extension test ignores case, so "trophy.ICO" is an icon. Any other name, including one with
// no dot, counts as a picture.
ItemKind KindFor(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.ends_with(".ico")) return ItemKind::Icon;
  if (lower.ends_with(".cur")) return ItemKind::Cursor;
  return ItemKind::Picture;
}

// Every name the game and the two window definitions use, with the item it must find: read from
// the tile-set table and the definitions themselves, so a name added there is checked here too.
std::vector<NameCase> NamesInUse() {
  std::vector<NameCase> cases;
  // Kind and key are fixed when each case is added, from the name alone.
  const auto add = [&cases](std::string_view name, Use use, bool from_definition) {
    cases.push_back({std::string(name), use, from_definition, KindFor(name), KeyFor(name)});
  };
  // Every face of every tile set is used as a control picture at run time.
  for (const game::TileSet& set : game::AllTileSets()) {
    for (std::string_view face : set.faces) add(face, Use::ControlPicture, false);
  }
  add(game::kBackPicture, Use::ControlPicture, false);
  add(kWinIcon, Use::BoxIcon, false);
  // Controls with an empty picture or cursor name add nothing for that field.
  for (const platform::WindowDef* def : {&MainWindowDefinition(), &AboutWindowDefinition()}) {
    for (const platform::ControlDef& control : def->controls) {
      if (!control.picture.empty()) add(control.picture, Use::ControlPicture, true);
      if (!control.cursor.empty()) add(control.cursor, Use::Pointer, true);
    }
  }
  // The one name written in code rather than in a table: the About window's link pointer.
  add("~hand.cur", Use::Pointer, false);
  // Sorting by name and then by origin puts identical cases next to each other. std::unique only
  // removes neighbours, so this order is needed. One name used both from a definition and at run
  // time stays as two cases.
  std::sort(cases.begin(), cases.end(), [](const NameCase& a, const NameCase& b) {
    return std::tie(a.name, a.from_definition) < std::tie(b.name, b.from_definition);
  });
  cases.erase(std::unique(cases.begin(), cases.end(),
                          [](const NameCase& a, const NameCase& b) {
                            return a.name == b.name && a.from_definition == b.from_definition;
                          }),
              cases.end());
  return cases;
}

// Google Test calls this to print a parameter in failure messages, instead of dumping its raw
// bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << '"' << c.name << (c.from_definition ? "\" from a definition" : "\" at run time");
}

class NameInUseTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameInUseTest, FindsItsItem) {
  const NameCase& c = GetParam();
  CataloguePictureSource source;
  // The use picks the source method. Pictures and icons are compared with the decoded catalogue
  // item. Pointers are compared by pixels and by both hotspot coordinates.
  switch (c.use) {
    case Use::ControlPicture:
      ExpectSameImage(source.ControlPicture(c.name, c.from_definition), Embedded(c.kind, c.key), c.name);
      break;
    case Use::BoxIcon:
      ExpectSameImage(source.Icon(c.name, c.from_definition), Embedded(c.kind, c.key), c.name);
      break;
    case Use::Pointer: {
      const auto cursor = source.Cursor(c.name, c.from_definition);
      // The expected cursor is decoded straight from the catalogue item under the computed key.
      const auto expected = PictureDecoder::DecodeCursor(*FindEmbedded(ItemKind::Cursor, c.key));
      ASSERT_TRUE(cursor) << c.name;
      ASSERT_TRUE(expected);
      EXPECT_TRUE(cursor->image.pixels == expected->image.pixels) << c.name;
      EXPECT_EQ(cursor->hotspot_x, expected->hotspot_x);
      EXPECT_EQ(cursor->hotspot_y, expected->hotspot_y);
      break;
    }
  }
}

// Google Test needs parameter names made of letters, digits and underscores, and each must be
// unique. Other characters become "_", and the suffix separates the two origins. For example,
// "~hand.cur" at run time is named "_hand_cur_run_time".
INSTANTIATE_TEST_SUITE_P(Names, NameInUseTest, testing::ValuesIn(NamesInUse()),
                         [](const testing::TestParamInfo<NameCase>& param) {
                           std::string id;
                           for (char ch : param.param.name) {
                             id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return id + (param.param.from_definition ? "_definition" : "_run_time");
                         });

// KeyOf only swaps dots and upper-cases letters. Slashes, dashes and spaces are kept, and "" gives
// "".
TEST(PictureLookup, KeysReplaceDotsAndUpperCaseOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"BACK.BMP", "BACK_BMP"},   {"m1.bmp", "M1_BMP"},       {"Exit.ico", "EXIT_ICO"}, {"trophy.ICO", "TROPHY_ICO"},
      {"Glove.cur", "GLOVE_CUR"}, {"dir/a.b.c", "DIR/A_B_C"}, {"x-y z", "X-Y Z"},       {"", ""}};
  for (const auto& [name, key] : cases) EXPECT_EQ(PictureLookup::KeyOf(name), key) << name;
}

// At run time, "~" marks an embedded name and is stripped from both path and key. Definition names
// count as embedded without it. A plain run-time name does not count as embedded.
TEST(PictureLookup, TildeMarksEmbeddedNamesAndIsRemovedOnce) {
  const auto run_time = PictureLookup::Resolve("~m1.bmp", false);
  EXPECT_TRUE(run_time.embedded);
  EXPECT_EQ(run_time.path, "m1.bmp");
  EXPECT_EQ(run_time.key, "M1_BMP");
  EXPECT_TRUE(PictureLookup::Resolve("BACK.BMP", true).embedded);
  EXPECT_FALSE(PictureLookup::Resolve("BACK.BMP", false).embedded);
  // With "~~a.bmp", one tilde is removed and the second stays in the path and the key.
  const auto doubled = PictureLookup::Resolve("~~a.bmp", false);
  EXPECT_EQ(doubled.path, "~a.bmp");
  EXPECT_EQ(doubled.key, "~A_BMP");
}

// Extensions are matched regardless of case. ".bmpx" still counts as a picture, while ".bm",
// ".png", ".cur" and names with no dot give no kind.
TEST(PictureLookup, KindFollowsAtMostFourCharactersFromTheLastDot) {
  using Kind = std::optional<PictureKind>;
  const std::pair<const char*, Kind> cases[] = {{"~1.bmp", PictureKind::Picture},
                                                {"BACK.BMP", PictureKind::Picture},
                                                {"logo.GIF", PictureKind::Picture},
                                                {"exit.ico", PictureKind::Icon},
                                                {"a.b.Ico", PictureKind::Icon},
                                                {"tile.bmpx", PictureKind::Picture},
                                                {"x.png", std::nullopt},
                                                {"~BACK", std::nullopt},
                                                {"x.bm", std::nullopt},
                                                {"glove.cur", std::nullopt},
                                                {"", std::nullopt}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(PictureLookup::KindOfControlPicture(name), kind) << name;
}

// Both spellings find the same item, because keys are upper-cased before the catalogue is
// searched.
TEST(PictureLookup, IgnoresCaseOfEmbeddedNames) {
  PictureLookup lookup;
  const auto lower = lookup.FindControlPicture("~m1.bmp", false);
  const auto upper = lookup.FindControlPicture("~M1.BMP", false);
  ExpectSameImage(lower, Embedded(ItemKind::Picture, "M1_BMP"), "~m1.bmp");
  ExpectSameImage(upper, Embedded(ItemKind::Picture, "M1_BMP"), "~M1.BMP");
  ExpectSameImage(lookup.FindIcon("~EXIT.ICO", false), Embedded(ItemKind::Icon, "EXIT_ICO"), "~EXIT.ICO");
  EXPECT_TRUE(lookup.FindCursor("~GLOVE.CUR", false));
}

// Each unknown name, extensionless name, or name of the wrong kind gives an empty result.
TEST(PictureLookup, GivesNothingForUnknownOrExtensionlessNames) {
  PictureLookup lookup;
  EXPECT_FALSE(lookup.FindControlPicture("~BACK", false));
  EXPECT_FALSE(lookup.FindControlPicture("BACK", true));
  EXPECT_FALSE(lookup.FindControlPicture("~9.bmp", false));
  EXPECT_FALSE(lookup.FindIcon("~nothing.ico", false));
  EXPECT_FALSE(lookup.FindIcon("nothing.ico", true));
  EXPECT_FALSE(lookup.FindIcon("~BACK.BMP", false)) << "a picture is no icon";
  EXPECT_FALSE(lookup.FindCursor("~nothing.cur", false)) << "the standard arrow";
  EXPECT_FALSE(lookup.FindCursor("GLOBE.CUR", false)) << "cursor files are never read";
  // "GLOBE.CUR" is found from a definition but not as a run-time file name.
  EXPECT_TRUE(lookup.FindCursor("GLOBE.CUR", true)) << "carried though never named";
}

// The names a window's icon list is made from, as the toolkit asks for them: each finds the
// program's icon at its own size, drawn in the middle and see-through in the corner, decoded once.
TEST(PictureLookup, WindowIconNamesFindTheProgramsIconAtEverySize) {
  // Each name comes from the toolkit's list of window icon names.
  CataloguePictureSource source;
  std::vector<int> sizes;
  for (std::string_view name : platform::WindowIconNames()) {
    const auto icon = source.Icon(name, false);
    ASSERT_TRUE(icon) << name;
    EXPECT_EQ(icon->height, icon->width) << name;
    sizes.push_back(icon->width);
    // The top byte of a pixel is its alpha. 0xFF in the centre means opaque, and 0 in the corner
    // means fully transparent.
    EXPECT_EQ(icon->At(icon->width / 2, icon->height / 2) >> 24, 0xFFu) << name;
    EXPECT_EQ(icon->At(0, 0) >> 24, 0u) << name;
    // Comparing two shared_ptrs compares their addresses. Equality therefore means the second
    // request returned the cached image rather than decoding it again.
    EXPECT_EQ(source.Icon(name, false), icon) << name << " is decoded again";
  }
  // The sizes come in the order the toolkit lists the names.
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128}));
  ExpectSameImage(source.Icon("~tilebloom.ico", false), Embedded(ItemKind::Icon, "TILEBLOOM_ICO"), "~tilebloom.ico");
  // Only the sizes carried: 32 pixels come from TILEBLOOM_ICO, 256 from the desktop entry.
  EXPECT_FALSE(source.Icon("~tilebloom-32.bmp", false));
  // Neither size has an item of its own, so both names give nothing.
  EXPECT_FALSE(source.Icon("~tilebloom-256.bmp", false));
}

// Runs a test inside a fresh temporary folder and restores the current folder afterwards.
class InTemporaryFolder : public testing::Test {
 protected:
  // The process id and the test name keep separate runs and separate tests out of each other's
  // folders. Moving into the folder makes the lookups' relative file names resolve there.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() / ("tilebloom-pictures-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  // The old folder is restored before the temporary one is removed, so the process is never left
  // in a deleted directory.
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  // Binary mode writes the bytes unchanged. An existing file of the same name is truncated first.
  static void Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

// The file holds the bytes of another face, so the result shows whether the file or the embedded
// back was read.
TEST_F(InTemporaryFolder, BackNameFromADefinitionIsEmbeddedButAtRunTimeIsAFile) {
  PictureLookup lookup;
  const Image back = Embedded(ItemKind::Picture, "BACK_BMP");
  EXPECT_FALSE(lookup.FindControlPicture("BACK.BMP", false)) << "no such file yet";
  Write("BACK.BMP", *FindEmbedded(ItemKind::Picture, "3_BMP"));
  ExpectSameImage(lookup.FindControlPicture("BACK.BMP", false), Embedded(ItemKind::Picture, "3_BMP"), "file");
  ExpectSameImage(lookup.FindControlPicture("BACK.BMP", true), back, "definition");
  ExpectSameImage(lookup.FindControlPicture("~BACK.BMP", false), back, "~ at run time");
}

// Files are not cached. A rewrite shows at once, and a removed file gives nothing.
TEST_F(InTemporaryFolder, FileIsReadAgainAtEachLookup) {
  PictureLookup lookup;
  Write("face.bmp", *FindEmbedded(ItemKind::Picture, "1_BMP"));
  ExpectSameImage(lookup.FindPicture("face.bmp", false), Embedded(ItemKind::Picture, "1_BMP"), "first");
  Write("face.bmp", *FindEmbedded(ItemKind::Picture, "2_BMP"));
  ExpectSameImage(lookup.FindPicture("face.bmp", false), Embedded(ItemKind::Picture, "2_BMP"), "rewritten");
  std::filesystem::remove("face.bmp");
  EXPECT_FALSE(lookup.FindPicture("face.bmp", false));
}

// A truncated bitmap, a header cut short, an empty file, icon bytes under a .bmp name and a folder
// all give an empty result rather than an image.
TEST_F(InTemporaryFolder, DamagedOrForeignFileCountsAsMissing) {
  PictureLookup lookup;
  const auto bitmap = *FindEmbedded(ItemKind::Picture, "1_BMP");
  Write("short.bmp", bitmap.first(600));
  Write("header.bmp", bitmap.first(54));
  Write("empty.bmp", {});
  Write("icon.bmp", *FindEmbedded(ItemKind::Icon, "ABOUT_ICO"));
  std::filesystem::create_directory("folder.bmp");
  for (const char* name : {"short.bmp", "header.bmp", "empty.bmp", "icon.bmp", "folder.bmp"}) {
    EXPECT_FALSE(lookup.FindControlPicture(name, false)) << name;
  }
}

// "~extra.gif" has no catalogue item, so the lookup reads "extra.gif", its path without the tilde.
// A definition name falls back to the same file.
TEST_F(InTemporaryFolder, EmbeddedNameMissingFromTheCatalogueFallsBackToItsFile) {
  PictureLookup lookup;
  Write("extra.gif", *FindEmbedded(ItemKind::Picture, "LOGO_GIF"));
  ExpectSameImage(lookup.FindControlPicture("~extra.gif", false), Embedded(ItemKind::Picture, "LOGO_GIF"),
                  "~extra.gif");
  ExpectSameImage(lookup.FindControlPicture("extra.gif", true), Embedded(ItemKind::Picture, "LOGO_GIF"), "definition");
}

// Only a plain run-time name reaches the file. The same name with "~" or from a definition does
// not. Cursor files are never read, not even for plain names.
TEST_F(InTemporaryFolder, IconFileIsReadOnlyForFileNames) {
  PictureLookup lookup;
  Write("mine.ico", *FindEmbedded(ItemKind::Icon, "ABOUT_ICO"));
  ExpectSameImage(lookup.FindControlPicture("mine.ico", false), Embedded(ItemKind::Icon, "ABOUT_ICO"), "file");
  EXPECT_FALSE(lookup.FindIcon("~mine.ico", false)) << "embedded names never reach a file";
  EXPECT_FALSE(lookup.FindIcon("mine.ico", true));
  Write("mine.cur", *FindEmbedded(ItemKind::Cursor, "HAND_CUR"));
  EXPECT_FALSE(lookup.FindCursor("mine.cur", false)) << "the standard arrow";
}

}  // namespace
}  // namespace tilebloom::ui
