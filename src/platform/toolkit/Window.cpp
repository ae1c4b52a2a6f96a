// The window class the runner drives: a thin face over the inner state.
#include "platform/toolkit/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/ToolkitState.h"
#include "platform/toolkit/WindowImpl.h"

namespace tilebloom::platform {

Window::Window(const WindowDef& def, std::span<std::uint8_t> bound_bytes)
    : impl_(std::make_unique<Impl>(def, bound_bytes)) {
  impl_->owner = this;
}

Window::~Window() = default;

void Window::Open() { impl_->Open(); }
bool Window::IsOpen() const { return impl_->open; }

Event Window::WaitEvent() {
  while (impl_->queue.empty()) {
    if (!impl_->open) {
      impl_->current = {};
      return impl_->current;
    }
    // A window comes on the screen at the latest when its loop first waits.
    if (!impl_->shown) Redisplay();
    EventPump::Pump(impl_.get(), true);
  }
  impl_->current = impl_->TakeQueued();
  return impl_->current;
}

void Window::DefaultHandling(const Event& event) {
  if (event.control == 0 && (event.number == kCloseWindow || event.number == kCloseDown)) impl_->Close();
}

void Window::AfterEvent() {
  if (!impl_->open) return;
  if (impl_->def.auto_redisplay) {
    Redisplay();
  } else {
    impl_->RepaintIfDirty();
  }
}

void Window::Redisplay() {
  if (!impl_->open) return;
  impl_->Paint();
  impl_->Show();
  impl_->Present();
}

// Painting always goes through the off-screen canvas; the switch is kept for callers that ask.
void Window::SetBufferedPainting(bool) {}

const Event& Window::CurrentEvent() const { return impl_->current; }

void Window::SetFocus(int control) {
  if (impl_->Find(control) == nullptr) return;
  impl_->focus = control;
  impl_->dirty = true;
}

int Window::Focus() const { return impl_->focus; }

void Window::SetPicture(int control, std::string_view name) {
  ControlState* state = impl_->Find(control);
  if (state == nullptr) return;
  state->picture_name = std::string(name);
  PictureSource* source = CurrentPictureSource();
  state->picture = source != nullptr && !name.empty() ? source->ControlPicture(name, false) : nullptr;
  impl_->dirty = true;
}

void Window::SetCursor(int control, std::string_view name) {
  ControlState* state = impl_->Find(control);
  if (state == nullptr) return;
  state->cursor_name = std::string(name);
  PictureSource* source = CurrentPictureSource();
  state->cursor_image = source != nullptr && !name.empty() ? source->Cursor(name, false) : nullptr;
  if (state->cursor != nullptr) SDL_FreeCursor(state->cursor);
  state->cursor = nullptr;
  if (impl_->hovered == control) impl_->ApplyCursor();
}

Box Window::ControlBox(int control) const {
  const ControlState* state = impl_->Find(control);
  return state != nullptr ? state->box : Box{};
}

void Window::SetControlBox(int control, const Box& box) {
  ControlState* state = impl_->Find(control);
  if (state == nullptr) return;
  state->box = box;
  impl_->dirty = true;
}

void Window::SetHidden(int control, bool hidden) {
  ControlState* state = impl_->Find(control);
  if (state == nullptr) return;
  state->hidden = hidden;
  if (hidden && impl_->hovered == control) impl_->SetHover(0);
  impl_->dirty = true;
}

void Window::SetMouseReporting(int control, bool on) {
  if (ControlState* state = impl_->Find(control)) state->mouse_reporting = on;
}

void Window::CreateRegion(int control) {
  if (impl_->Find(control) != nullptr) return;
  ControlDef region;
  region.kind = ControlKind::Region;
  impl_->AddControl(control, region);
}

std::uintptr_t Window::SystemHandle() const {
  if (impl_->sdl == nullptr) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(impl_->sdl, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    return static_cast<std::uintptr_t>(info.info.x11.window);
  }
  return reinterpret_cast<std::uintptr_t>(impl_->sdl);
}

Box Window::ClientBox() const { return {0, 0, impl_->client_width, impl_->client_height}; }

Image Window::Snapshot() const {
  if (!impl_->painted || impl_->dirty) impl_->Paint();
  return impl_->canvas.Pixels();
}

}  // namespace tilebloom::platform
