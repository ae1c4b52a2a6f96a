// What the X screen that the program's windows go to can show.
#pragma once

#include <optional>

namespace tilebloom::platform {

struct ScreenColours {
  int depth = 0;             // bits per pixel of the screen's default visual
  bool true_colour = false;  // pixels hold their colour (TrueColor, DirectColor), not a palette index
};

// The default screen of the X display named by DISPLAY, where SDL's X11 driver opens its
// windows; none without an X server. A short connection of its own: this is needed before the
// first window exists.
std::optional<ScreenColours> DefaultX11ScreenColours();

}  // namespace tilebloom::platform
