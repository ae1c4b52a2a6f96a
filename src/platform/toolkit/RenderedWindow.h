// Pixels for a window that the display system gives none of its own (SDL's Wayland driver):
// a surface in memory, as large as the window's pixels, shown through an SDL renderer.
#pragma once

struct SDL_Surface;
struct SDL_Window;

namespace tilebloom::platform {

struct PixelView;

class RenderedWindow {
 public:
  // The window's pixels in 32-bit xRGB words, made at the first call: null when no renderer
  // can be made for the window.
  static SDL_Surface* Pixels(SDL_Window* window);
  // Puts the pixels on the screen, each one a pixel of the screen however dense it is.
  static void Show(SDL_Window* window);
  // Shows `overlay` over the window's pixels with its top left corner at (x, y) in the window,
  // or, for null, takes it away; the window's own pixels stay as they are. This is how a
  // tooltip hangs on its window: SDL cannot give a window under a title bar of libdecor's a
  // popup of its own (it hands the compositor the wrong object, which ends the connection).
  static void SetOverlay(SDL_Window* window, const PixelView* overlay, int x, int y);
  // Gives back what Pixels made; call before destroying the window.
  static void Release(SDL_Window* window);
};

}  // namespace tilebloom::platform
