// The rules of play: dealing, turning tiles, matching pairs and winning, on the one Board.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/Board.h"
#include "game/GameHost.h"

namespace tilebloom::game {

inline constexpr int kFirstTileControl = 11;     // slot k is shown by control 10 + k
inline constexpr int kTurnPauseHundredths = 25;  // how long a turned face is shown before play goes on
inline constexpr int kWinSound = 64;             // the information sound
inline constexpr std::string_view kWinCaption = "WOW";
// The congratulation text is these two pieces with the elapsed time between them.
inline constexpr std::string_view kWinTextStart = "CONGRATULATIONS!|You did it in ";
inline constexpr std::string_view kWinTextEnd = "||Do you want to play again?";
inline constexpr std::string_view kWinIcon = "~trophy.ICO";

constexpr int TileControl(int slot) { return kFirstTileControl - 1 + slot; }

// Owns the Board; reaches the window, the clock and the random source only through the host, which
// must outlive it. The routines take no arguments (TurnTile takes the slot) and keep all state in
// the Board.
class Game {
 public:
  explicit Game(GameHost& host) : host_(host) {}

  Board& GetBoard() { return board_; }
  const Board& GetBoard() const { return board_; }

  // The sixteen latch bytes, slot 1 first, for tile controls 11 to 26 to bind to.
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
