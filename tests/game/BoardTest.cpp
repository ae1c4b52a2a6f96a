// The board's padded texts and its cleared starting state.
#include <gtest/gtest.h>

#include "game/Board.h"

namespace tilebloom::game {
namespace {

// FaceText pads to 20 characters and cuts anything longer, and its comparison ignores trailing
// spaces but not leading ones. NumberText is two characters wide: empty gives two spaces and "5"
// gives "5 ".
TEST(FixedTextTest, PadsCutsAndComparesWithoutTrailingSpaces) {
  FaceText face("~L1.bmp");
  EXPECT_EQ(face.Padded(), "~L1.bmp             ");
  EXPECT_EQ(face.Padded().size(), 20u);
  EXPECT_EQ(face.Trimmed(), "~L1.bmp");
  EXPECT_EQ(face, FaceText("~L1.bmp   "));
  EXPECT_FALSE(face == FaceText("~L1.bm"));
  EXPECT_FALSE(face == FaceText(" ~L1.bmp"));  // only trailing spaces are ignored

  // The 26 letters are cut to the first 20.
  EXPECT_EQ(FaceText("abcdefghijklmnopqrstuvwxyz").Padded(), "abcdefghijklmnopqrst");
  EXPECT_EQ(FaceText().Trimmed(), "");

  NumberText number;
  EXPECT_EQ(number.Padded(), "  ");
  number = "5";
  EXPECT_EQ(number.Padded(), "5 ");
  number = "16";
  EXPECT_EQ(number.Padded(), "16");
}

// A default Board has blank faces, every slot FaceDown, zero latches and deal values, a blank
// drawn number and zero counters. Slots are indexed from 1 to kSlotCount.
TEST(BoardTest, StartsCleared) {
  const Board board;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    EXPECT_EQ(board.TileFace[slot].Padded(), std::string(20, ' '));
    EXPECT_EQ(board.TileStatus[slot], SlotStatus::FaceDown);
    EXPECT_EQ(board.TileLatch[slot], 0);
    EXPECT_EQ(board.DealOrder[slot], 0);
  }
  EXPECT_EQ(board.DrawnNumber.Padded(), "  ");
  EXPECT_EQ(board.PickCount, 0);
  EXPECT_EQ(board.TileSetId, 0);
  EXPECT_EQ(board.StartTime, 0);
  EXPECT_EQ(board.DuplicateFound, 0);
  EXPECT_EQ(board.PairFirstSlot, 0);
  EXPECT_EQ(board.PlayAgainAnswer, 0);
  // Pins the numeric values Turned = 3 and Matched = 1.
  EXPECT_EQ(static_cast<int>(SlotStatus::Turned), 3);
  EXPECT_EQ(static_cast<int>(SlotStatus::Matched), 1);
}

// Span exposes the latches as one array of 16, where span index 0 is slot 1 and index 15 is slot
// 16.
TEST(BoardTest, LatchesAreOneContiguousRowOfSixteenBytes) {
  Board board;
  std::span<std::uint8_t> latches = board.TileLatch.Span();
  ASSERT_EQ(latches.size(), 16u);
  latches[0] = 7;
  latches[15] = 9;
  EXPECT_EQ(board.TileLatch[1], 7);
  EXPECT_EQ(board.TileLatch[16], 9);
}

}  // namespace
}  // namespace tilebloom::game
