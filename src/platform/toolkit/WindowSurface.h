// A system window's own pixels: painted in place where their format allows, put on the screen in
// one step with our own dialog frame around them.
#pragma once

#include <optional>

#include "platform/toolkit/Canvas.h"

struct SDL_Window;

namespace tilebloom::platform {

class WindowSurface {
 public:
  // The `width` by `height` device pixels inside a frame `frame` layout pixels wide, to paint in
  // place; none when the window's pixels are not 32-bit xRGB words or not of that size.
  static std::optional<PixelView> Client(SDL_Window* window, int frame, int scale, int width, int height);
  // Draws the frame (none for 0), each layout pixel `scale` screen pixels, copies `client` inside
  // it unless it was painted in place, then shows the result.
  static void Present(SDL_Window* window, const PixelView& client, int frame, int scale = 1);
  // Gives back what presenting the window held; call before destroying it.
  static void Release(SDL_Window* window);
};

}  // namespace tilebloom::platform
