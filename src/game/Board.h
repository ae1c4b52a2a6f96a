// The one game state of the main window: sixteen slots, the turn in progress and the deal's working fields.
#pragma once

#include <cstdint>

#include "game/FixedText.h"
#include "game/SlotArray.h"

namespace tilebloom::game {

// Only zero and non-zero matter to the display and the win check; 2 is never used.
enum class SlotStatus : std::uint8_t { FaceDown = 0, Matched = 1, Turned = 3 };

inline constexpr std::size_t kFaceWidth = 20;
using FaceText = FixedText<kFaceWidth>;
using NumberText = FixedText<2>;

// Plain data worked on by the routines of Game. Every field starts at its cleared value.
struct Board {
  SlotArray<FaceText> TileFace;      // face picture name dealt to each slot; spaces while cleared
  SlotArray<SlotStatus> TileStatus;  // FaceDown, Turned or Matched
  // The on/off byte each tile shows. Two writers, as in the classic game and nowhere else: ShowTiles
  // copies TileStatus in, and the tile control bound to it (Game::TileLatches) flips it when clicked.
  // The game never reads it.
  SlotArray<std::uint8_t> TileLatch;
  std::uint8_t PickCount = 0;         // 0, 1, or 2 while the second tile of a turn is handled
  std::uint8_t TileSetId = 0;         // set of the current deal, 1 to 6; 0 before the first deal
  std::int32_t StartTime = 0;         // clock reading at the deal
  SlotArray<std::uint8_t> DealOrder;  // a permutation of 1 to 16 after a deal; zeros while cleared
  NumberText DrawnNumber;             // the number just drawn, left-aligned decimal text
  std::int32_t DuplicateFound = 0;    // 1 when DrawnNumber is already dealt
  std::int32_t PairFirstSlot = 0;     // first turned slot found by the pair check; 0 for none
  std::int32_t PlayAgainAnswer = 0;   // button pressed in the congratulation box

  bool operator==(const Board&) const = default;
};

}  // namespace tilebloom::game
