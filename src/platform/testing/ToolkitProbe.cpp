// Read-only views of a window's inner state for tests.
#include "platform/testing/ToolkitProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstddef>

#include "platform/toolkit/MessageBoxState.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/WindowParts.h"

namespace tilebloom::platform::testing {

int ToolkitProbe::Hovered(const Window& window) { return window.parts_->input.Hovered(); }

int ToolkitProbe::Pressed(const Window& window) { return window.parts_->input.HeldInside(); }

int ToolkitProbe::Focused(const Window& window) { return window.parts_->input.Focus(); }

bool ToolkitProbe::FocusMarkShown(const Window& window) {
  const WindowInput& input = window.parts_->input;
  const Control* control = window.parts_->layout.Find(input.Focus());
  return input.FocusCues() && control != nullptr && control->IsButtonLike() && !control->Hidden();
}

Image ToolkitProbe::Presented(const Window& window) {
  const Window::Parts& parts = *window.parts_;
  const int scale = parts.layout.DeviceScale();
  const int frame = parts.layout.Frame() * scale;
  Image shown;
  SDL_Window* sdl = parts.system.Handle();
  SDL_Surface* surface = sdl != nullptr && parts.system.Shown() ? SDL_GetWindowSurface(sdl) : nullptr;
  if (surface == nullptr) return shown;
  shown.width = std::min(parts.layout.ClientWidth() * scale, surface->w - frame);
  shown.height = std::min(parts.layout.ClientHeight() * scale, surface->h - frame);
  if (shown.width <= 0 || shown.height <= 0) return {};
  shown.pixels.resize(static_cast<std::size_t>(shown.width) * static_cast<std::size_t>(shown.height));
  const auto inset = static_cast<std::ptrdiff_t>(frame);
  const auto* source =
      static_cast<const Uint8*>(surface->pixels) + inset * surface->pitch + inset * surface->format->BytesPerPixel;
  SDL_ConvertPixels(shown.width, shown.height, surface->format->format, source, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(), shown.width * 4);
  return shown;
}

std::string ToolkitProbe::Tooltip(const Window& window) { return window.parts_->tooltips.Text(); }

Box ToolkitProbe::TooltipBox(const Window& window) { return window.parts_->tooltips.ScreenBox(); }

Box ToolkitProbe::SystemBox(const Window& window) {
  Box box;
  SDL_Window* sdl = window.parts_->system.Handle();
  if (sdl == nullptr) return box;
  SDL_GetWindowPosition(sdl, &box.x, &box.y);
  SDL_GetWindowSize(sdl, &box.width, &box.height);
  return box;
}

std::string ToolkitProbe::CursorName(const Window& window, int control) {
  const Control* state = window.parts_->layout.Find(control);
  return state != nullptr ? state->CursorName() : std::string();
}

bool ToolkitProbe::CursorFound(const Window& window, int control) {
  const Control* state = window.parts_->layout.Find(control);
  return state != nullptr && state->HasCursorImage();
}

std::string ToolkitProbe::PictureName(const Window& window, int control) {
  const Control* state = window.parts_->layout.Find(control);
  return state != nullptr ? state->PictureName() : std::string();
}

bool ToolkitProbe::HasPicture(const Window& window, int control) {
  const Control* state = window.parts_->layout.Find(control);
  return state != nullptr && state->Picture() != nullptr;
}

bool ToolkitProbe::IsHidden(const Window& window, int control) {
  const Control* state = window.parts_->layout.Find(control);
  return state == nullptr || state->Hidden();
}

bool ToolkitProbe::IsEnabled(const Window& window) { return window.IsOpen() && window.TakesInput(); }

bool ToolkitProbe::IsShown(const Window& window) { return window.IsShown(); }

std::uint64_t ToolkitProbe::X11Id(const Window& window) {
  SDL_Window* sdl = window.parts_->system.Handle();
  if (sdl == nullptr) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(sdl, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<std::uint64_t>(info.info.x11.window);
}

Window* ToolkitProbe::TopWindow() { return ToolkitContext::Get().Top(); }

bool ToolkitProbe::MouseCaptured() { return ToolkitContext::Get().MouseCaptured(); }

std::optional<MessageBoxInfo> ToolkitProbe::OpenMessageBox() {
  const MessageBoxState* state = ToolkitContext::Get().CurrentMessageBox();
  if (state == nullptr) return std::nullopt;
  MessageBoxInfo info;
  info.window = state->window;
  info.caption = state->caption;
  info.lines = state->lines;
  for (std::size_t i = 0; i < state->lines.size(); ++i) info.text += (i == 0 ? "" : "|") + state->lines[i];
  info.buttons = state->buttons;
  info.default_button = state->default_button;
  info.has_icon = state->has_icon;
  return info;
}

}  // namespace tilebloom::platform::testing
