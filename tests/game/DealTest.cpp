// Dealing: a fair permutation, two slots per face, nothing shown while dealing, a clean new turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "FakeHost.h"
#include "game/Game.h"
#include "game/TileSet.h"

namespace tilebloom::game {
namespace {

using testing::Call;
using testing::FakeHost;
using testing::HostCall;

class DealTest : public ::testing::Test {
 protected:
  DealTest() { host_.watched = &game_.GetBoard(); }

  void ExpectFreshDeal(std::uint8_t set_id) {
    const Board& board = game_.GetBoard();
    const TileSet* set = FindTileSet(set_id);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(board.TileSetId, set_id);
    EXPECT_EQ(board.PickCount, 0);

    std::vector<int> order;
    std::map<std::string, int> slots_per_face;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const int value = board.DealOrder[slot];
      order.push_back(value);
      ASSERT_GE(value, 1);
      ASSERT_LE(value, 16);
      const auto face = static_cast<std::size_t>(value <= 8 ? value - 1 : value - 9);
      EXPECT_EQ(board.TileFace[slot].Trimmed(), set->faces[face]) << "slot " << slot;
      ++slots_per_face[std::string(board.TileFace[slot].Trimmed())];
      EXPECT_EQ(board.TileStatus[slot], SlotStatus::FaceDown);
      EXPECT_EQ(board.TileLatch[slot], 0);
      EXPECT_EQ(host_.pictures[slot], "~BACK.BMP");
    }
    std::sort(order.begin(), order.end());
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(order, all);
    ASSERT_EQ(slots_per_face.size(), 8u);
    for (const auto& [face, count] : slots_per_face) EXPECT_EQ(count, 2) << face;
  }

  FakeHost host_;
  Game game_{host_};
};

TEST_F(DealTest, EverySetDealsEachFaceTwiceShowingOnlyBacks) {
  for (const TileSet& set : AllTileSets()) {
    SCOPED_TRACE("set " + std::to_string(set.id));
    for (int round = 0; round < 20; ++round) {
      const std::size_t before = host_.calls.size();
      host_.now = 1000 + round;
      game_.ChooseTileSet(set.id);
      EXPECT_EQ(game_.GetBoard().StartTime, 1000 + round);
      ExpectFreshDeal(set.id);
      // No face is ever shown while dealing: all tiles go face down and are shown, the shuffle is shown, then the backs
      // go on the tiles of slots 1 to 16 in order and are shown.
      std::vector<HostCall> expected;
      for (int pass = 0; pass < 2; ++pass) {
        for (int slot = 1; slot <= 16; ++slot) expected.push_back({Call::Picture, slot, "~BACK.BMP"});
        expected.push_back({Call::Redisplay});
        if (pass == 0) expected.push_back({Call::Redisplay});
      }
      EXPECT_EQ(std::vector<HostCall>(host_.calls.begin() + static_cast<std::ptrdiff_t>(before), host_.calls.end()),
                expected);
      EXPECT_TRUE(host_.pauses.empty());
      EXPECT_TRUE(host_.wins.empty());
    }
  }
}

TEST_F(DealTest, RepeatedDrawsAreRedrawnUntilNew) {
  // 16 first, then 16 again (already dealt) and 0 and 17 (no such deal value) are all drawn again.
  host_.draws = {16, 16, 1, 0, 17, 2, 9, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 11, 15};
  game_.ChooseTileSet(4);
  EXPECT_EQ(host_.draw_count, 20);
  const std::vector<int> expected = {16, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
  for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(game_.GetBoard().DealOrder[slot], expected[slot - 1]);
  // Deal values 3 and 11 give the same face.
  EXPECT_EQ(game_.GetBoard().TileFace[5].Trimmed(), "~X3.bmp");
  EXPECT_EQ(game_.GetBoard().TileFace[12].Trimmed(), "~X3.bmp");
  EXPECT_EQ(game_.GetBoard().DrawnNumber.Padded(), "15");
  ExpectFreshDeal(4);
}

// A deal never fills the last slot before the check runs, so the board is set up by hand.
TEST_F(DealTest, DuplicateCheckLooksAtAllDealtValues) {
  Board board;
  board.DealOrder[1] = 12;
  board.DealOrder[16] = 5;
  struct Case {
    const char* drawn;
    int found;
  };
  for (const Case& c : {Case{"5 ", 1}, Case{"12", 1}, Case{"1 ", 0}, Case{"16", 0}}) {
    board.DrawnNumber = c.drawn;
    Game game(host_, board);
    game.CheckDuplicate();
    EXPECT_EQ(game.GetBoard().DuplicateFound, c.found) << c.drawn;
  }
}

TEST_F(DealTest, ChoosingASetMidTurnStartsAFreshTurnAndTime) {
  host_.now = 500;
  game_.ChooseTileSet(1);
  game_.TurnTile(7);
  ASSERT_EQ(game_.GetBoard().PickCount, 1);
  ASSERT_EQ(game_.GetBoard().TileStatus[7], SlotStatus::Turned);

  host_.now = 9000;
  game_.ChooseTileSet(4);
  EXPECT_EQ(game_.GetBoard().StartTime, 9000);
  ExpectFreshDeal(4);

  // The next click starts a new turn: it is a first click, with no pair check.
  const std::size_t before = host_.calls.size();
  game_.TurnTile(3);
  EXPECT_EQ(game_.GetBoard().PickCount, 1);
  EXPECT_EQ(game_.GetBoard().TileStatus[3], SlotStatus::Turned);
  EXPECT_EQ(host_.calls.size(), before + 3);  // its face, a redisplay, the pause
}

TEST_F(DealTest, ChoosingAnUnknownSetChangesNothing) {
  game_.ChooseTileSet(2);
  const Board before = game_.GetBoard();
  const std::size_t calls = host_.calls.size();
  game_.ChooseTileSet(0);
  game_.ChooseTileSet(7);
  EXPECT_EQ(game_.GetBoard(), before);
  EXPECT_EQ(host_.calls.size(), calls);
}

}  // namespace
}  // namespace tilebloom::game
