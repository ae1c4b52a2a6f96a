// The tile sets: the exact face names of every set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/TileSet.h"

namespace tilebloom::game {
namespace {

// One expected set: its id and its eight face names, in the order the set lists them.
struct SetRow {
  std::uint8_t id;
  std::vector<std::string> faces;
};

// Ids 1 to 6, each with exactly eight faces; names are compared byte for byte, so letter case
// counts.
const std::vector<SetRow> kSetTable = {
    {1, {"~1.bmp", "~2.bmp", "~3.bmp", "~4.bmp", "~5.bmp", "~6.bmp", "~7.bmp", "~8.bmp"}},
    {2, {"~L1.bmp", "~L2.bmp", "~L3.bmp", "~L4.bmp", "~L5.bmp", "~L6.bmp", "~L7.bmp", "~L8.bmp"}},
    {3, {"~S1.bmp", "~S2.bmp", "~S3.bmp", "~S4.bmp", "~S5.bmp", "~S6.bmp", "~S7.bmp", "~S8.bmp"}},
    {4, {"~X1.bmp", "~X2.bmp", "~X3.bmp", "~X4.bmp", "~X5.bmp", "~X6.bmp", "~X7.bmp", "~X8.bmp"}},
    {5, {"~m1.bmp", "~m2.bmp", "~m3.bmp", "~m4.bmp", "~m5.bmp", "~m6.bmp", "~m7.bmp", "~m8.bmp"}},
    {6, {"~f1.bmp", "~f2.bmp", "~f3.bmp", "~f4.bmp", "~f5.bmp", "~f6.bmp", "~f7.bmp", "~f8.bmp"}},
};

TEST(TileSetTest, EachSetHasItsExactFaceNames) {
  for (const SetRow& row : kSetTable) {
    SCOPED_TRACE("set " + std::to_string(row.id));
    const TileSet* set = FindTileSet(row.id);
    // ASSERT returns from the whole test body, so a missing set stops every later row too, not
    // just this one.
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->id, row.id);
    // The sizes are checked first so that indexing set->faces by the table's count never reads
    // past its end.
    ASSERT_EQ(set->faces.size(), row.faces.size());
    for (std::size_t face = 0; face < row.faces.size(); ++face) EXPECT_EQ(set->faces[face], row.faces[face]);
  }
  EXPECT_EQ(kBackPicture, "~BACK.BMP");
}

// Ids 0 and 7 sit just outside the six sets; AllTileSets must hold them in id order, so entry i
// has id i + 1.
TEST(TileSetTest, OtherIdsFindNoSet) {
  EXPECT_EQ(FindTileSet(0), nullptr);
  EXPECT_EQ(FindTileSet(7), nullptr);
  ASSERT_EQ(AllTileSets().size(), 6u);
  for (std::size_t i = 0; i < AllTileSets().size(); ++i) EXPECT_EQ(AllTileSets()[i].id, i + 1);
}

}  // namespace
}  // namespace tilebloom::game
