// The system's window behind a toolkit window, on SDL.
#include "platform/toolkit/SystemWindow.h"

#include <SDL.h>

#include "platform/toolkit/DisplayPlacement.h"
#include "platform/toolkit/DisplaySystem.h"
#include "platform/toolkit/WindowSurface.h"
#include "platform/toolkit/X11WindowHints.h"

namespace tilebloom::platform {

bool SystemWindow::Create(const std::string* caption, const std::string& name, int width, int height,
                          const SystemWindow* owner, PictureSource* pictures) {
  // The main window opens on the primary display; a window over another one opens over the
  // display that holds that one, where the player is looking.
  const int display = owner != nullptr ? DisplayOf(owner->window_) : 0;
  const Box place = CentredIn(UsableArea(display), width, height);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (caption == nullptr) flags |= SDL_WINDOW_BORDERLESS;
  // A renderer draws the window (OpenGL, made with the window rather than by remaking it), and
  // the window is sized in points, each `points_` pixels on the compositor's dense screen.
  points_ = 1;
  if (PresentsThroughRenderer()) {
    flags |= SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    points_ = CompositorScale();
  }
  window_ = SDL_CreateWindow(caption != nullptr ? caption->c_str() : "", place.x, place.y,
                             (width + points_ - 1) / points_, (height + points_ - 1) / points_, flags);
  if (window_ == nullptr) return false;
  id_ = SDL_GetWindowID(window_);
  owner_ = owner != nullptr ? owner->window_ : nullptr;
  // Only a hint to the window manager; we enforce it ourselves. Wayland takes it once shown.
  if (owner_ != nullptr && !PresentsThroughRenderer()) SDL_SetWindowModalFor(window_, owner_);
  ApplyWindowHints(window_, owner != nullptr ? owner->window_ : nullptr, caption != nullptr,
                   caption != nullptr ? *caption : name, pictures);
  return true;
}

void SystemWindow::Show() {
  if (window_ == nullptr || shown_) return;
  shown_ = true;
  SDL_ShowWindow(window_);
  // Wayland names a dialog's parent on the window shown, which it then keeps above the parent.
  if (owner_ != nullptr && PresentsThroughRenderer()) SDL_SetWindowModalFor(window_, owner_);
  SDL_RaiseWindow(window_);
}

void SystemWindow::Destroy() {
  if (window_ == nullptr) return;
  WindowSurface::Release(window_);
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  owner_ = nullptr;
  id_ = 0;
  shown_ = false;
}

void SystemWindow::Raise(bool keyboard) {
  if (window_ == nullptr) return;
  SDL_RaiseWindow(window_);
  if (keyboard) SDL_SetWindowInputFocus(window_);
}

std::optional<PixelView> SystemWindow::Client(int frame, int scale, int width, int height) const {
  return WindowSurface::Client(window_, frame, scale, width, height);
}

void SystemWindow::Present(const PixelView& client, int frame, int scale) {
  WindowSurface::Present(window_, client, frame, scale);
}

}  // namespace tilebloom::platform
