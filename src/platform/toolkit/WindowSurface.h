// Puts a finished canvas on a system window in one step, with our own dialog frame around it.
#pragma once

#include "platform/services/Image.h"

struct SDL_Window;

namespace tilebloom::platform {

class WindowSurface {
 public:
  // Copies `client` to the window inside a dialog frame `frame` layout pixels wide (none for
  // 0), each layout pixel `scale` screen pixels; then shows the result.
  static void Present(SDL_Window* window, const Image& client, int frame, int scale = 1);
};

}  // namespace tilebloom::platform
