// The rules of play: dealing, turning tiles, matching pairs and winning, on the one Board.
#pragma once

#include <cstdint>
#include <span>

#include "game/Board.h"
#include "game/GameHost.h"

namespace tilebloom::game {

inline constexpr int kTurnPauseHundredths = 25;  // how long a turned face is shown before play goes on
inline constexpr int kWinSound = 64;             // the information sound

// Owns the Board; reaches the window, the clock and the random source only through the host, which
// must outlive it. The routines take no arguments (TurnTile takes the slot) and keep all state in
// the Board, which the rest of the program only reads.
class Game {
 public:
  explicit Game(GameHost& host) : host_(host) {}
  // A test seam: starts from `board` instead of a cleared board, for the routines' tests that need
  // a position no deal would leave.
  Game(GameHost& host, const Board& board) : host_(host), board_(board) {}

  const Board& GetBoard() const { return board_; }

  // The sixteen latch bytes, slot 1 first, for the window's tiles to bind to: the tile controls are
  // the latches' second writer (see Board::TileLatch).
  std::span<std::uint8_t, kSlotCount> TileLatches() { return board_.TileLatch.Span(); }

  // A set button: TileSetId := id, then NewGame. Ids outside 1 to 6 are ignored.
  void ChooseTileSet(std::uint8_t id);

  // Dealing.
  void NewGame();
  void ResetStatus();
  void Shuffle();
  void CheckDuplicate();
  void AssignFaces();
  void ShowBacks();

  // Play. TurnTile ignores slots outside 1 to 16.
  void TurnTile(int slot);
  void CheckPair();
  void ShowTiles();
  void CheckWin();

 private:
  int DrawnValue() const;

  GameHost& host_;
  Board board_;
};

}  // namespace tilebloom::game
