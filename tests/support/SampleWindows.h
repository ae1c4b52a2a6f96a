// Test support: two toolkit-only sample windows for the toolkit's tests and benchmarks.
#pragma once

#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::testing {

// Samples of the shapes the toolkit has to carry, deliberately independent of the program's own
// windows: toolkit tests exercise the toolkit, and the program's windows are tested on their
// real definitions.
class SampleWindows {
 public:
  // 202 by 190 units with a title bar: a red sunken panel (1), a hidden default button (2),
  // eight flat icon buttons "b3.ico" to "b10.ico" with tooltips "Button 3" to "Button 10" (9
  // closes the window) and sixteen 41 by 36 picture tiles (11 to 26) showing "tile.bmp" under
  // the pointer "pointer.cur", bound to bytes 0 to 15.
  static platform::WindowDef Board();
  // 155 by 124 units without a title bar: a black panel (1), a picture "logo.gif" (2), four text
  // lines (3 to 6), a three-dimensional "License" button (7) and a flat default close button (8).
  static platform::WindowDef Card();
};

}  // namespace tilebloom::testing
