// What the windowing layer keeps for one program.
#include "platform/toolkit/ToolkitContext.h"

#include <SDL.h>

namespace tilebloom::platform {

ToolkitContext::~ToolkitContext() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // SDL's video went, and everything it made with it
  if (mouse_captured_) CaptureMouse(false);
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
}

void ToolkitContext::CaptureMouse(bool on) {
  mouse_captured_ = on;
  SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

SDL_Cursor* ToolkitContext::ArrowCursor() {
  if (arrow_ == nullptr) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  return arrow_;
}

std::uint64_t ToolkitContext::NowMs() const { return hand_moved_clock_ ? hand_moved_now_ : SDL_GetTicks64(); }

int ToolkitContext::ScaleFor(const PixelSize& client, int own_frame) const {
  // Our own frame scales with the window; a window manager's title bar and borders do not, and
  // are not known before the window exists: this much room is kept for them.
  constexpr PixelSize kDecorations{8, 40};
  const PixelSize scaled{client.width + 2 * own_frame, client.height + 2 * own_frame};
  return FittingScale(screen_.device_scale, screen_.usable, scaled, own_frame > 0 ? PixelSize{} : kDecorations);
}

}  // namespace tilebloom::platform
