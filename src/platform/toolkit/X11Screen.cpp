// What the X screen that the program's windows go to can show.
#include "platform/toolkit/X11Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tilebloom::platform {

std::optional<ScreenColours> DefaultX11ScreenColours() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  const int screen = DefaultScreen(display);
  const Visual* visual = DefaultVisual(display, screen);
  const int visual_class = visual->c_class;
  const ScreenColours colours{.depth = DefaultDepth(display, screen),
                              .true_colour = visual_class == TrueColor || visual_class == DirectColor};
  XCloseDisplay(display);
  return colours;
}

}  // namespace tilebloom::platform
