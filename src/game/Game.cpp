// Dealing, turning, matching and winning.
#include "game/Game.h"

#include <string>

#include "game/ElapsedTime.h"
#include "game/TileSet.h"

namespace tilebloom::game {

void Game::ChooseTileSet(std::uint8_t id) {
  if (FindTileSet(id) == nullptr) return;
  board_.TileSetId = id;
  NewGame();
}

void Game::NewGame() {
  board_.StartTime = host_.Clock();
  ResetStatus();
  Shuffle();
  ShowBacks();
}

void Game::ResetStatus() {
  board_.TileStatus.Fill(SlotStatus::FaceDown);
  board_.PickCount = 0;
  ShowTiles();
}

void Game::Shuffle() {
  board_.TileFace.Fill(FaceText{});
  board_.DealOrder.Fill(0);
  board_.DrawnNumber = "";
  board_.DuplicateFound = 0;

  // Rejection sampling: each slot takes the first draw not dealt yet, which gives every
  // permutation the same chance.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    do {
      board_.DuplicateFound = 0;
      board_.DrawnNumber = std::to_string(host_.Random(1, kSlotCount));
      CheckDuplicate();
    } while (board_.DuplicateFound == 1);
    board_.DealOrder[slot] = static_cast<std::uint8_t>(DrawnValue());
  }
  AssignFaces();
  host_.Redisplay();
}

void Game::CheckDuplicate() {
  const int drawn = DrawnValue();
  // A draw outside 1 to 16 could only come from a faulty source; drawing again keeps the deal whole.
  if (drawn < 1 || drawn > kSlotCount) {
    board_.DuplicateFound = 1;
    return;
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (board_.DealOrder[slot] == drawn) {
      board_.DuplicateFound = 1;
      return;
    }
  }
}

void Game::AssignFaces() {
  const TileSet* set = FindTileSet(board_.TileSetId);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int value = board_.DealOrder[slot];
    const int face = value <= kFacesPerSet ? value : value - kFacesPerSet;
    // Without a set (before the first deal) or a deal value the slot stays blank.
    if (set == nullptr || face < 1 || face > kFacesPerSet) {
      board_.TileFace[slot] = FaceText{};
    } else {
      board_.TileFace[slot] = set->faces[static_cast<std::size_t>(face - 1)];
    }
  }
}

void Game::ShowBacks() {
  for (int slot = 1; slot <= kSlotCount; ++slot) host_.SetTilePicture(slot, kBackPicture);
  host_.Redisplay();
}

void Game::TurnTile(int slot) {
  if (!SlotArray<SlotStatus>::IsSlot(slot)) return;
  if (board_.TileStatus[slot] != SlotStatus::FaceDown) return;
  if (board_.PickCount == 1) board_.PickCount = 2;

  host_.SetTilePicture(slot, board_.TileFace[slot].Trimmed());
  host_.Redisplay();
  // The host sleeps until a deadline on a monotonic clock rather than polling the time of day: the
  // pause then lasts its quarter second even when midnight falls inside it, and burns no core.
  host_.Pause(kTurnPauseHundredths);

  board_.TileStatus[slot] = SlotStatus::Turned;
  CheckPair();
}

void Game::CheckPair() {
  if (board_.PickCount == 0) {
    board_.PickCount = 1;
    return;
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (board_.TileStatus[slot] != SlotStatus::Turned) continue;
    if (board_.PairFirstSlot == 0) {
      board_.PairFirstSlot = slot;
      continue;
    }
    const int first = board_.PairFirstSlot;
    const SlotStatus outcome =
        board_.TileFace[slot] == board_.TileFace[first] ? SlotStatus::Matched : SlotStatus::FaceDown;
    board_.TileStatus[first] = outcome;
    board_.TileStatus[slot] = outcome;
    board_.PickCount = 0;
    board_.PairFirstSlot = 0;
    break;
  }
  ShowTiles();
  CheckWin();
}

void Game::ShowTiles() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (board_.TileStatus[slot] != SlotStatus::FaceDown) {
      host_.SetTilePicture(slot, board_.TileFace[slot].Trimmed());
    } else {
      host_.SetTilePicture(slot, kBackPicture);
    }
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    board_.TileLatch[slot] = static_cast<std::uint8_t>(board_.TileStatus[slot]);
  }
  host_.Redisplay();
}

void Game::CheckWin() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (board_.TileStatus[slot] == SlotStatus::FaceDown) return;
  }
  host_.Beep(kWinSound);
  // The game runs no timers of its own, so there are no pending timer notifications to let through.
  const BoxAnswer answer = host_.GameWon(ElapsedHundredths(board_.StartTime, host_.Clock()));
  board_.PlayAgainAnswer = static_cast<std::int32_t>(answer);
  if (answer == BoxAnswer::Yes) NewGame();
}

int Game::DrawnValue() const {
  int value = 0;
  for (char c : board_.DrawnNumber.Trimmed()) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace tilebloom::game
