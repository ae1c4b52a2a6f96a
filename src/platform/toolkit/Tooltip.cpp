// Tooltips live in their own borderless window so they may hang over the window's edge.
#include "platform/toolkit/Tooltip.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/WindowSurface.h"

namespace tilebloom::platform {

Tooltip::~Tooltip() { Hide(); }

void Tooltip::Show(const std::string& text, Font* font, int x, int y) {
  Hide();
  if (font == nullptr || text.empty()) return;
  const Image label = font->Render(text, kWindowText, false);
  const int width = label.width + 6;
  const int height = font->Height() + 4;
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
  canvas.Edge({0, 0, width, height}, kDarkShadow, kDarkShadow);
  canvas.Blend(label, 3, 2);
  WindowSurface::Present(window_, canvas.Pixels(), 0);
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
