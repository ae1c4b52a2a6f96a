// Moving the keyboard focus with the arrow keys, by where the controls lie.
#pragma once

#include <span>

namespace tilebloom::platform {

enum class ArrowDirection { Left, Right, Up, Down };

// A control that can take the focus, and its box in any one unit (pixels or dialog units).
struct FocusTarget {
  int control = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// The control an arrow key moves the focus to from `focused`. A candidate's centre must lie
// strictly beyond the focused control's centre in that direction, and its box must share some
// of the focused box's span across it (for Up and Down, columns; for Left and Right, rows), so
// the focus never jumps diagonally into another group. Among those the nearest centre along
// the direction wins, then the nearest across it, then the lower number. With no candidate the
// focus stays: in a grid the arrows stop at the edges rather than wrap, as a player who counts
// tiles expects. An unknown `focused` is returned as it is.
int NextFocus(std::span<const FocusTarget> targets, int focused, ArrowDirection direction);

}  // namespace tilebloom::platform
