// A read-only view of a window's rooms and of its system window.
#include "platform/toolkit/WindowInspector.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstddef>

#include "platform/toolkit/WindowParts.h"

namespace tilebloom::platform {

int WindowInspector::Hovered() const { return parts_.input.Hovered(); }

// This is 0 while the pointer is dragged off the pressed control, even though the press is still
// held.
int WindowInspector::Pressed() const { return parts_.input.HeldInside(); }

int WindowInspector::Focused() const { return parts_.input.Focus(); }

bool WindowInspector::FocusMarkShown() const {
  const Control* control = parts_.layout.Find(parts_.input.Focus());
  // The mark counts as shown only when cues are on and the focus names an existing, visible push
  // button or check control.
  return parts_.input.FocusCues() && control != nullptr && control->IsButtonLike() && !control->Hidden();
}

std::string WindowInspector::Tooltip() const { return parts_.tooltips.Text(); }

Box WindowInspector::TooltipBox() const { return parts_.tooltips.ScreenBox(); }

// The window needs both a system window and to be the top one.
bool WindowInspector::IsEnabled() const { return parts_.system.Exists() && parts_.input.TakesInput(); }

bool WindowInspector::IsShown() const { return parts_.system.Shown(); }

bool WindowInspector::HasEvent() const { return parts_.input.HasEvent(); }

const WindowDef& WindowInspector::Definition() const { return parts_.definition; }

std::string WindowInspector::CursorName(int control) const {
  const Control* state = parts_.layout.Find(control);
  return state != nullptr ? state->CursorName() : std::string();
}

bool WindowInspector::CursorFound(int control) const {
  const Control* state = parts_.layout.Find(control);
  return state != nullptr && state->HasCursorImage();
}

std::string WindowInspector::PictureName(int control) const {
  const Control* state = parts_.layout.Find(control);
  return state != nullptr ? state->PictureName() : std::string();
}

bool WindowInspector::HasPicture(int control) const {
  const Control* state = parts_.layout.Find(control);
  return state != nullptr && state->Picture() != nullptr;
}

bool WindowInspector::IsHidden(int control) const {
  const Control* state = parts_.layout.Find(control);
  // A number with no control counts as hidden.
  return state == nullptr || state->Hidden();
}

std::uint32_t WindowInspector::SystemId() const { return parts_.system.Id(); }

Box WindowInspector::SystemBox() const {
  Box box;
  SDL_Window* sdl = parts_.system.Handle();
  // Without a system window the default, empty box is returned.
  if (sdl == nullptr) return box;
  SDL_GetWindowPosition(sdl, &box.x, &box.y);
  SDL_GetWindowSize(sdl, &box.width, &box.height);
  return box;
}

// Converts the frame from layout pixels to screen pixels: a frame of 3 at scale 2 is 6.
int WindowInspector::FramePixels() const { return parts_.layout.Frame() * parts_.layout.DeviceScale(); }

std::uint64_t WindowInspector::X11Id() const {
  SDL_Window* sdl = parts_.system.Handle();
  if (sdl == nullptr) return 0;
  SDL_SysWMinfo info;
  // SDL requires `info.version` to be filled before `SDL_GetWindowWMInfo`. The result is 0 on
  // failure or on any subsystem but X11.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(sdl, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<std::uint64_t>(info.info.x11.window);
}

Image WindowInspector::Presented() const {
  const int scale = parts_.layout.DeviceScale();
  const int frame = parts_.layout.Frame() * scale;
  Image shown;
  SDL_Window* sdl = parts_.system.Handle();
  SDL_Surface* surface = sdl != nullptr && parts_.system.Shown() ? SDL_GetWindowSurface(sdl) : nullptr;
  if (surface == nullptr) return shown;
  // The frame inset is skipped at top and left, and the size is clamped to the client area and the
  // surface. Example: client 100 by 50 at scale 2 with frame 6 on a 212 by 112 surface gives
  // min(200, 206) = 200 by min(100, 106) = 100.
  shown.width = std::min(parts_.layout.ClientWidth() * scale, surface->w - frame);
  shown.height = std::min(parts_.layout.ClientHeight() * scale, surface->h - frame);
  // A surface no larger than the frame yields an empty image.
  if (shown.width <= 0 || shown.height <= 0) return {};
  shown.pixels.resize(static_cast<std::size_t>(shown.width) * static_cast<std::size_t>(shown.height));
  const auto inset = static_cast<std::ptrdiff_t>(frame);
  const auto* source =
      static_cast<const Uint8*>(surface->pixels) + inset * surface->pitch + inset * surface->format->BytesPerPixel;
  // Rows come out tightly packed as ARGB8888, `width * 4` bytes each, whatever the surface's pitch
  // and format.
  SDL_ConvertPixels(shown.width, shown.height, surface->format->format, source, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(), shown.width * 4);
  return shown;
}

}  // namespace tilebloom::platform
