// Read-only views of the inner window state for tests.
#include "platform/testing/ToolkitProbe.h"

#include "platform/EventPump.h"
#include "platform/MessageBoxState.h"
#include "platform/WindowImpl.h"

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
