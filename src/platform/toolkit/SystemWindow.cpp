// The system's window behind a toolkit window, on SDL.
#include "platform/toolkit/SystemWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/WindowSurface.h"
#include "platform/toolkit/X11WindowHints.h"

namespace tilebloom::platform {

bool SystemWindow::Create(const std::string* caption, const std::string& name, int width, int height,
                          const SystemWindow* owner) {
  SDL_Rect bounds{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
  const int x = bounds.x + std::max(0, (bounds.w - width) / 2);
  const int y = bounds.y + std::max(0, (bounds.h - height) / 2);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (caption == nullptr) flags |= SDL_WINDOW_BORDERLESS;
  window_ = SDL_CreateWindow(caption != nullptr ? caption->c_str() : "", x, y, width, height, flags);
  if (window_ == nullptr) return false;
  id_ = SDL_GetWindowID(window_);
  if (owner != nullptr && owner->window_ != nullptr) {
    SDL_SetWindowModalFor(window_, owner->window_);  // only a hint to the window manager; we enforce it ourselves
  }
  ApplyWindowHints(window_, owner != nullptr ? owner->window_ : nullptr, caption != nullptr,
                   caption != nullptr ? *caption : name);
  return true;
}

void SystemWindow::Show() {
  if (window_ == nullptr || shown_) return;
  shown_ = true;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

void SystemWindow::Destroy() {
  if (window_ == nullptr) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  id_ = 0;
  shown_ = false;
}

void SystemWindow::Raise(bool keyboard) {
  if (window_ == nullptr) return;
  SDL_RaiseWindow(window_);
  if (keyboard) SDL_SetWindowInputFocus(window_);
}

void SystemWindow::Position(int& x, int& y) const { SDL_GetWindowPosition(window_, &x, &y); }

std::optional<PixelView> SystemWindow::Client(int frame, int scale, int width, int height) const {
  return WindowSurface::Client(window_, frame, scale, width, height);
}

void SystemWindow::Present(const PixelView& client, int frame, int scale) {
  WindowSurface::Present(window_, client, frame, scale);
}

}  // namespace tilebloom::platform
