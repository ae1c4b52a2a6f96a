// Puts a finished canvas on a system window in one step, with our own dialog frame around it.
#pragma once

#include "platform/services/Image.h"

struct SDL_Window;

namespace tilebloom::platform {

class WindowSurface {
 public:
  // Copies `client` to the window at (frame, frame) and, when `frame` is not 0, draws a
  // dialog frame of that width around it; then shows the result.
  static void Present(SDL_Window* window, const Image& client, int frame);
};

}  // namespace tilebloom::platform
