// Tooltips live in their own borderless window so they may hang over the window's edge.
#include "platform/toolkit/Tooltip.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/WindowSurface.h"

namespace tilebloom::platform {

Tooltip::~Tooltip() { Hide(); }

void Tooltip::Show(const std::string& text, Font* font, int x, int y, int scale) {
  Hide();
  if (font == nullptr || text.empty()) return;
  const Image label = font->Render(text, kWindowText, false);
  const int width = label.width + 6 * scale;
  const int height = font->Height() + 4 * scale;
  // Near a screen edge the box moves inwards rather than hang off the screen.
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    x = std::clamp(x, screen.x, std::max(screen.x, screen.x + screen.w - width));
    y = std::clamp(y, screen.y, std::max(screen.y, screen.y + screen.h - height));
  }
  window_ =
      SDL_CreateWindow("", x, y, width, height,
                       SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
  if (window_ == nullptr) {
    // Some drivers refuse the tooltip type; a plain borderless window does the same job.
    window_ = SDL_CreateWindow("", x, y, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
  }
  if (window_ == nullptr) return;
  Canvas canvas;
  canvas.Resize(width, height);
  canvas.Fill({0, 0, width, height}, Colour(255, 255, 225));
  for (int inset = 0; inset < scale; ++inset) {
    canvas.Edge({inset, inset, width - 2 * inset, height - 2 * inset}, kDarkShadow, kDarkShadow);
  }
  canvas.Blend(label, 3 * scale, 2 * scale);
  WindowSurface::Present(window_, canvas.View(), 0);
}

Box Tooltip::ScreenBox() const {
  Box box;
  if (window_ == nullptr) return box;
  SDL_GetWindowPosition(window_, &box.x, &box.y);
  SDL_GetWindowSize(window_, &box.width, &box.height);
  return box;
}

void Tooltip::Hide() {
  if (window_ == nullptr) return;
  // Without a window manager the system hands the keyboard to every window that appears, the
  // tooltip too, and to nobody once it is gone: give it back as a closing dialog does.
  const bool had_keyboard = SDL_GetKeyboardFocus() == window_;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (had_keyboard) EventPump::ActivateTop();
}

}  // namespace tilebloom::platform
