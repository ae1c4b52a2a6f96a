// Test support: window definitions shaped like the game's, for toolkit tests and benchmarks.
#pragma once

#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform::testing {

class SampleWindows {
 public:
  // 202 by 190 units: a red sunken panel, a hidden default button, eight flat icon buttons
  // (9 closes the window) and sixteen 41 by 36 picture tiles bound to bytes 0 to 15.
  static WindowDef BoardWindow();
  // 155 by 124 units without a title bar: a black panel, a logo, four text lines, a
  // three-dimensional "License" button and a flat default close button.
  static WindowDef InfoWindow();
};

}  // namespace tilebloom::platform::testing
