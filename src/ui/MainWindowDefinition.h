// The main window as data: its attributes and its 26 controls.
#pragma once

#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::ui {

// Control numbers the game uses.
inline constexpr int kInvisibleDefault = 2;
inline constexpr int kExitButton = 9;
inline constexpr int kAboutButton = 10;
inline constexpr int kFirstTile = 11;  // slot k is shown by control 10 + k
inline constexpr int kLastTile = 26;

// Tiles 11 to 26 are bound to bytes 0 to 15 of the window's bindings.
const platform::WindowDef& MainWindowDefinition();

}  // namespace tilebloom::ui
