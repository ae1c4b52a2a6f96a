// Tooltips live in their own borderless window so they may hang over the window's edge. On
// native Wayland, where a window has no place on a screen that the program knows, they are
// drawn over their window's pixels instead.
#include "platform/toolkit/Tooltip.h"

#include <SDL.h>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/DisplayPlacement.h"
#include "platform/toolkit/DisplaySystem.h"
#include "platform/toolkit/RenderedWindow.h"
#include "platform/toolkit/WindowSurface.h"

namespace tilebloom::platform {

Tooltip::~Tooltip() { Hide(); }

void Tooltip::Show(const std::string& text, Font* font, SDL_Window* over, int x, int y, int pointer_x, int pointer_y,
                   int scale) {
  Hide();
  if (font == nullptr || text.empty() || over == nullptr) return;
  const Image label = font->Render(text, kWindowText, false);
  const int width = label.width + 6 * scale;
  const int height = font->Height() + 4 * scale;
  Canvas canvas;
  canvas.Resize(width, height);
  canvas.Fill({0, 0, width, height}, Colour(255, 255, 225));
  for (int inset = 0; inset < scale; ++inset) {
    canvas.Edge({inset, inset, width - 2 * inset, height - 2 * inset}, kDarkShadow, kDarkShadow);
  }
  canvas.Blend(label, 3 * scale, 2 * scale);
  const PixelView view = canvas.View();

  if (PresentsThroughRenderer()) {
    // Kept inside the window: nothing of it may fall outside the pixels it is drawn into.
    int window_width = 0;
    int window_height = 0;
    SDL_GetWindowSizeInPixels(over, &window_width, &window_height);
    const Box place = KeptInside({0, 0, window_width, window_height}, {x, y, width, height});
    over_ = over;
    RenderedWindow::SetOverlay(over_, &view, place.x, place.y);
    return;
  }

  // Near the edge of the display the pointer is on, the box moves inwards rather than hang off it.
  int window_x = 0;
  int window_y = 0;
  SDL_GetWindowPosition(over, &window_x, &window_y);
  const Box area = UsableArea(DisplayAt(window_x + pointer_x, window_y + pointer_y));
  const Box place = KeptInside(area, {window_x + x, window_y + y, width, height});
  window_ =
      SDL_CreateWindow("", place.x, place.y, width, height,
                       SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
  if (window_ == nullptr) {
    // Some drivers refuse the tooltip type; a plain borderless window does the same job.
    window_ = SDL_CreateWindow("", place.x, place.y, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
  }
  if (window_ == nullptr) return;
  WindowSurface::Present(window_, view, 0);
}

Box Tooltip::ScreenBox() const {
  Box box;
  if (window_ == nullptr) return box;
  SDL_GetWindowPosition(window_, &box.x, &box.y);
  SDL_GetWindowSize(window_, &box.width, &box.height);
  return box;
}

bool Tooltip::Hide() {
  if (over_ != nullptr) {
    RenderedWindow::SetOverlay(over_, nullptr, 0, 0);
    over_ = nullptr;
  }
  if (window_ == nullptr) return false;
  const bool had_keyboard = SDL_GetKeyboardFocus() == window_;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  return had_keyboard;
}

}  // namespace tilebloom::platform
