// The main window as data: its attributes and its 26 controls, and what its controls stand for in the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::ui {

// Control numbers the main window's code uses.
inline constexpr int kInvisibleDefault = 2;
inline constexpr int kExitButton = 9;
inline constexpr int kAboutButton = 10;

// The tiles: slot k of the board is shown by control 10 + k, bound to byte k - 1 of the window's
// bindings (the game's latches, slot 1 first).
inline constexpr int kFirstTile = 11;
inline constexpr int kLastTile = 26;
constexpr int TileControl(int slot) { return kFirstTile - 1 + slot; }
constexpr bool IsTile(int control) { return control >= kFirstTile && control <= kLastTile; }
constexpr int SlotOfTile(int control) { return control - (kFirstTile - 1); }

// The six set buttons, controls 3 to 8, and the tile set each chooses: the ids do not follow
// the order of the buttons.
struct SetButton {
  int control;
  std::uint8_t tile_set;
};
inline constexpr std::array<SetButton, 6> kSetButtons{{{3, 1}, {4, 2}, {5, 3}, {6, 5}, {7, 6}, {8, 4}}};

// The tile set a control chooses, if it is a set button.
constexpr std::optional<std::uint8_t> TileSetOfButton(int control) {
  for (const SetButton& button : kSetButtons) {
    if (button.control == control) return button.tile_set;
  }
  return std::nullopt;
}

const platform::WindowDef& MainWindowDefinition();

}  // namespace tilebloom::ui
