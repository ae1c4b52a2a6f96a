// What the windowing layer keeps for the whole program, in one place.
#include "platform/toolkit/ToolkitContext.h"

#include <SDL.h>

#include <algorithm>

namespace tilebloom::platform {

ToolkitContext& ToolkitContext::Get() {
  static ToolkitContext context;
  return context;
}

void ToolkitContext::PushWindow(Window* window) { windows_.push_back(window); }

void ToolkitContext::RemoveWindow(Window* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

std::function<void()> ToolkitContext::SetIdleHook(std::function<void()> hook) {
  std::swap(idle_hook_, hook);
  return hook;
}

PictureSource* ToolkitContext::SetPictures(PictureSource* pictures) {
  std::swap(pictures_, pictures);
  return pictures;
}

void ToolkitContext::CaptureMouse(bool on) {
  mouse_captured_ = on;
  SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

SDL_Cursor* ToolkitContext::ArrowCursor() {
  if (arrow_ == nullptr) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  return arrow_;
}

void ToolkitContext::PushMessageBox(const MessageBoxState* box) { boxes_.push_back(box); }
void ToolkitContext::PopMessageBox() { boxes_.pop_back(); }

std::uint64_t ToolkitContext::NowMs() const { return fake_clock_ ? fake_now_ : SDL_GetTicks64(); }

bool ToolkitContext::SetFakeClock(bool on) {
  std::swap(fake_clock_, on);
  return on;
}

std::pair<int, PixelSize> ToolkitContext::SetDeviceScale(int scale, const PixelSize& usable) {
  std::pair<int, PixelSize> previous{device_scale_, usable_};
  device_scale_ = std::max(scale, 1);
  usable_ = usable;
  return previous;
}

int ToolkitContext::ScaleFor(const PixelSize& client, int own_frame) const {
  // Our own frame scales with the window; a window manager's title bar and borders do not, and
  // are not known before the window exists: this much room is kept for them.
  constexpr PixelSize kDecorations{8, 40};
  const PixelSize scaled{client.width + 2 * own_frame, client.height + 2 * own_frame};
  return FittingScale(device_scale_, usable_, scaled, own_frame > 0 ? PixelSize{} : kDecorations);
}

}  // namespace tilebloom::platform
