// A whole game through the fake window: turns, pairs, ignored clicks, the win and the answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeHost.h"
#include "game/Game.h"
#include "game/TileSet.h"

namespace tilebloom::game {
namespace {

using testing::Call;
using testing::FakeHost;
using testing::HostCall;

constexpr const char* kBack = "~BACK.BMP";

// Deals set 2 in slot order: slot k holds deal value k, so slots k and k + 8 are a pair.
class PlayTest : public ::testing::Test {
 protected:
  PlayTest() {
    host_.watched = &game_.GetBoard();
    for (int value = 1; value <= 16; ++value) host_.draws.push_back(value);
    host_.now = 100'000;
    game_.ChooseTileSet(2);
  }

  static std::string Face(int slot) { return "~L" + std::to_string(slot <= 8 ? slot : slot - 8) + ".bmp"; }

  // Clicks a slot and returns what the click asked of the window.
  std::vector<HostCall> Click(int slot) {
    const std::size_t before = host_.calls.size();
    game_.TurnTile(slot);
    return {host_.calls.begin() + static_cast<std::ptrdiff_t>(before), host_.calls.end()};
  }

  void ExpectTilesFollowStatuses() {
    const Board& board = game_.GetBoard();
    for (int slot = 1; slot <= 16; ++slot) {
      const bool up = board.TileStatus[slot] != SlotStatus::FaceDown;
      EXPECT_EQ(host_.pictures[slot], up ? Face(slot) : kBack) << "slot " << slot;
      EXPECT_EQ(board.TileLatch[slot], static_cast<std::uint8_t>(board.TileStatus[slot])) << "slot " << slot;
    }
  }

  // Matches pairs 1 to 7, leaving only slots 8 and 16 face down.
  void MatchSevenPairs() {
    for (int slot = 1; slot <= 7; ++slot) {
      Click(slot);
      Click(slot + 8);
    }
  }

  FakeHost host_;
  Game game_{host_};
};

TEST_F(PlayTest, NonMatchingPairShowsBothFacesThenBothBacks) {
  const std::vector<HostCall> first = Click(1);
  EXPECT_EQ(first, (std::vector<HostCall>{{Call::Picture, 1, "~L1.bmp"}, {Call::Redisplay}, {Call::Pause, 25}}));
  EXPECT_EQ(host_.pauses.back().pick_count, 0);
  EXPECT_EQ(game_.GetBoard().PickCount, 1);
  EXPECT_EQ(game_.GetBoard().TileStatus[1], SlotStatus::Turned);

  const std::vector<HostCall> second = Click(2);
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(second[0], (HostCall{Call::Picture, 2, "~L2.bmp"}));
  EXPECT_EQ(second[1], (HostCall{Call::Redisplay}));
  EXPECT_EQ(second[2], (HostCall{Call::Pause, 25}));
  // During the pause both faces are up and the turn is at its second click.
  const testing::PauseSeen& pause = host_.pauses.back();
  EXPECT_EQ(pause.pick_count, 2);
  EXPECT_EQ(pause.tiles[0], "~L1.bmp");
  EXPECT_EQ(pause.tiles[1], "~L2.bmp");
  // Afterwards all sixteen tiles are redrawn and one redisplay shows them.
  EXPECT_EQ(second.size(), 3u + 16u + 1u);
  EXPECT_EQ(second.back(), (HostCall{Call::Redisplay}));

  const Board& board = game_.GetBoard();
  EXPECT_EQ(board.TileStatus[1], SlotStatus::FaceDown);
  EXPECT_EQ(board.TileStatus[2], SlotStatus::FaceDown);
  EXPECT_EQ(board.PickCount, 0);
  EXPECT_EQ(board.PairFirstSlot, 0);
  EXPECT_EQ(host_.pictures[1], kBack);
  EXPECT_EQ(host_.pictures[2], kBack);
  ExpectTilesFollowStatuses();
}

TEST_F(PlayTest, MatchingPairStaysUp) {
  Click(3);
  const std::vector<HostCall> second = Click(11);
  EXPECT_EQ(host_.pauses.back().pick_count, 2);
  EXPECT_EQ(second.back(), (HostCall{Call::Redisplay}));
  const Board& board = game_.GetBoard();
  EXPECT_EQ(board.TileStatus[3], SlotStatus::Matched);
  EXPECT_EQ(board.TileStatus[11], SlotStatus::Matched);
  EXPECT_EQ(board.TileLatch[3], 1);
  EXPECT_EQ(board.TileLatch[11], 1);
  EXPECT_EQ(board.PickCount, 0);
  EXPECT_EQ(host_.pictures[3], "~L3.bmp");
  EXPECT_EQ(host_.pictures[11], "~L3.bmp");
  ExpectTilesFollowStatuses();
}

TEST_F(PlayTest, ClicksOnTurnedOrMatchedTilesChangeNothing) {
  Click(4);
  Click(12);  // 4 and 12 matched
  Click(5);   // 5 turned, waiting for its partner

  const Board before = game_.GetBoard();
  for (int slot : {5, 4, 12, 5}) {
    EXPECT_TRUE(Click(slot).empty()) << "slot " << slot;
    EXPECT_EQ(game_.GetBoard(), before) << "slot " << slot;
  }
  // Out-of-range slots are ignored too.
  EXPECT_TRUE(Click(0).empty());
  EXPECT_TRUE(Click(17).empty());
  EXPECT_EQ(game_.GetBoard(), before);

  // The turn still waits for a second, different tile.
  Click(13);
  EXPECT_EQ(game_.GetBoard().TileStatus[5], SlotStatus::Matched);
  EXPECT_EQ(game_.GetBoard().TileStatus[13], SlotStatus::Matched);
  ExpectTilesFollowStatuses();
}

TEST_F(PlayTest, LastPairShowsAllFacesThenBeepsThenAsksAndNoKeepsTheBoard) {
  MatchSevenPairs();
  EXPECT_TRUE(host_.wins.empty());
  for (const testing::PauseSeen& pause : host_.pauses) EXPECT_EQ(pause.hundredths, 25);

  Click(8);
  // 83.5 seconds from the deal to the box.
  host_.now = game_.GetBoard().StartTime + 8350 - 25;
  host_.answers = {BoxAnswer::No};
  const std::vector<HostCall> last = Click(16);

  // Face, redisplay, pause, sixteen faces, redisplay, beep, the win with its time.
  ASSERT_EQ(last.size(), 3u + 16u + 1u + 2u);
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_EQ(last[2 + static_cast<std::size_t>(slot)], (HostCall{Call::Picture, slot, Face(slot)}));
  }
  EXPECT_EQ(last[19], (HostCall{Call::Redisplay}));
  EXPECT_EQ(last[20], (HostCall{Call::Beep, 64}));
  EXPECT_EQ(last[21], (HostCall{Call::Won, 8350}));
  EXPECT_EQ(host_.wins.size(), 1u);

  // No: the finished board stays, every tile up, and tile clicks do nothing.
  const Board& board = game_.GetBoard();
  EXPECT_EQ(board.PlayAgainAnswer, 7);
  for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(board.TileStatus[slot], SlotStatus::Matched);
  ExpectTilesFollowStatuses();
  const Board finished = board;
  for (int slot = 1; slot <= 16; ++slot) EXPECT_TRUE(Click(slot).empty());
  EXPECT_EQ(game_.GetBoard(), finished);
  EXPECT_EQ(host_.wins.size(), 1u);
}

TEST_F(PlayTest, YesDealsAgainWithTheSameSet) {
  MatchSevenPairs();
  Click(8);
  host_.answers = {BoxAnswer::Yes};
  Click(16);
  ASSERT_EQ(host_.wins.size(), 1u);

  const Board& board = game_.GetBoard();
  EXPECT_EQ(board.PlayAgainAnswer, 6);
  EXPECT_EQ(board.TileSetId, 2);
  EXPECT_EQ(board.StartTime, host_.now);
  EXPECT_EQ(board.PickCount, 0);
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_EQ(board.TileStatus[slot], SlotStatus::FaceDown);
    EXPECT_EQ(board.TileLatch[slot], 0);
    EXPECT_EQ(host_.pictures[slot], kBack);
    EXPECT_EQ(board.TileFace[slot].Trimmed().substr(0, 2), "~L");
  }
  // The new deal comes after the answer and shows no face.
  const auto won =
      std::find_if(host_.calls.rbegin(), host_.calls.rend(), [](const HostCall& c) { return c.call == Call::Won; });
  EXPECT_TRUE(std::all_of(host_.calls.rbegin(), won,
                          [](const HostCall& c) { return c.call != Call::Picture || c.text == kBack; }));
}

TEST_F(PlayTest, GameAcrossMidnightCountsTheTimeAcrossIt) {
  host_.draws.assign({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  host_.now = 8'634'001;  // 23:59:00.00
  game_.ChooseTileSet(2);
  MatchSevenPairs();
  Click(8);
  host_.now = 6'001 - 25;  // the last pause ends at 00:01:00.00
  host_.answers = {BoxAnswer::No};
  Click(16);
  // Two minutes.
  EXPECT_EQ(host_.wins, std::vector<std::int32_t>{12'000});
}

}  // namespace
}  // namespace tilebloom::game
