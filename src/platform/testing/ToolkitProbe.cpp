// Read-only views of the inner window state for tests.
#include "platform/testing/ToolkitProbe.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/MessageBoxState.h"
#include "platform/toolkit/WindowImpl.h"

namespace tilebloom::platform::testing {

int ToolkitProbe::Hovered(const Window& window) { return WindowAccess::Of(window).hovered; }

int ToolkitProbe::Pressed(const Window& window) {
  const Window::Impl& impl = WindowAccess::Of(window);
  return impl.pressed_inside ? impl.pressed : 0;
}

int ToolkitProbe::Focused(const Window& window) { return WindowAccess::Of(window).focus; }

bool ToolkitProbe::FocusMarkShown(const Window& window) {
  const Window::Impl& impl = WindowAccess::Of(window);
  const ControlState* control = impl.Find(impl.focus);
  return impl.focus_cues && control != nullptr && control->IsButtonLike() && !control->hidden;
}

Image ToolkitProbe::Presented(const Window& window) {
  const Window::Impl& impl = WindowAccess::Of(window);
  Image shown;
  SDL_Surface* surface = impl.sdl != nullptr && impl.shown ? SDL_GetWindowSurface(impl.sdl) : nullptr;
  if (surface == nullptr) return shown;
  shown.width = std::min(impl.client_width, surface->w - impl.frame);
  shown.height = std::min(impl.client_height, surface->h - impl.frame);
  if (shown.width <= 0 || shown.height <= 0) return {};
  shown.pixels.resize(static_cast<std::size_t>(shown.width) * static_cast<std::size_t>(shown.height));
  const auto* source = static_cast<const Uint8*>(surface->pixels) + impl.frame * surface->pitch +
                       impl.frame * surface->format->BytesPerPixel;
  SDL_ConvertPixels(shown.width, shown.height, surface->format->format, source, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(), shown.width * 4);
  return shown;
}

std::string ToolkitProbe::Tooltip(const Window& window) { return WindowAccess::Of(window).tip_text; }

std::string ToolkitProbe::CursorName(const Window& window, int control) {
  const ControlState* state = WindowAccess::Of(window).Find(control);
  return state != nullptr ? state->cursor_name : std::string();
}

bool ToolkitProbe::CursorFound(const Window& window, int control) {
  const ControlState* state = WindowAccess::Of(window).Find(control);
  return state != nullptr && state->cursor_image != nullptr;
}

std::string ToolkitProbe::PictureName(const Window& window, int control) {
  const ControlState* state = WindowAccess::Of(window).Find(control);
  return state != nullptr ? state->picture_name : std::string();
}

bool ToolkitProbe::HasPicture(const Window& window, int control) {
  const ControlState* state = WindowAccess::Of(window).Find(control);
  return state != nullptr && state->picture != nullptr;
}

bool ToolkitProbe::IsHidden(const Window& window, int control) {
  const ControlState* state = WindowAccess::Of(window).Find(control);
  return state == nullptr || state->hidden;
}

bool ToolkitProbe::IsEnabled(const Window& window) {
  const Window::Impl& impl = WindowAccess::Of(window);
  return impl.open && EventPump::Top() == &impl;
}

bool ToolkitProbe::IsShown(const Window& window) { return WindowAccess::Of(window).shown; }

Window* ToolkitProbe::TopWindow() {
  Window::Impl* top = EventPump::Top();
  return top != nullptr ? top->owner : nullptr;
}

bool ToolkitProbe::MouseCaptured() { return Window::Impl::MouseCaptured(); }

std::optional<MessageBoxInfo> ToolkitProbe::OpenMessageBox() {
  const MessageBoxState* state = MessageBoxState::Current();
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
