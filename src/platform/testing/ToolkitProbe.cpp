// Read-only views of a window's inner state for tests.
#include "platform/testing/ToolkitProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstddef>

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

Window* ToolkitProbe::TopWindow(const ToolkitContext& toolkit) { return toolkit.Pump().Top(); }

bool ToolkitProbe::MouseCaptured(const ToolkitContext& toolkit) { return toolkit.MouseCaptured(); }

std::optional<MessageBoxInfo> ToolkitProbe::OpenMessageBox(const ToolkitContext& toolkit) {
  Window* top = toolkit.Pump().Top();
  if (top == nullptr) return std::nullopt;
  // A message box is the window ShowMessageBox builds: its icon first, then its buttons, then
  // its lines. No window of the program's own starts that way.
  const WindowDef& def = top->parts_->definition;
  const std::vector<ControlDef>& controls = def.controls;
  if (!def.caption || controls.size() < 2 || controls[0].kind != ControlKind::Image ||
      controls[1].kind != ControlKind::PushButton) {
    return std::nullopt;
  }
  MessageBoxInfo info;
  info.window = top;
  info.caption = *def.caption;
  std::vector<const ControlDef*> buttons;
  for (const ControlDef& control : controls) {
    if (control.kind == ControlKind::PushButton) {
      buttons.push_back(&control);
      info.buttons.push_back(control.text);
    } else if (control.kind == ControlKind::Text) {
      info.text += (info.lines.empty() ? "" : "|") + control.text;
      info.lines.push_back(control.text);
    }
  }
  // The buttons stand in the order of their answers: OK alone, or Yes then No.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]->default_button) continue;
    info.default_button = buttons.size() == 1 ? MessageAnswer::Ok : (i == 0 ? MessageAnswer::Yes : MessageAnswer::No);
  }
  info.has_icon = HasPicture(*top, 1);
  return info;
}

}  // namespace tilebloom::platform::testing
