// The small pale-yellow box that names a button after the pointer has rested on it.
#pragma once

#include <string>

#include "platform/toolkit/Box.h"
#include "platform/toolkit/Font.h"

struct SDL_Window;

namespace tilebloom::platform {

class Tooltip {
 public:
  Tooltip() = default;
  ~Tooltip();
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  // Shows `text` for window `over` with its top left corner at (x, y), in that window's pixels,
  // its frame included, while the pointer rests at (pointer_x, pointer_y) there; `font` is at
  // the device scale, and the border and margins grow with it.
  void Show(const std::string& text, Font* font, SDL_Window* over, int x, int y, int pointer_x, int pointer_y,
            int scale = 1);
  // Returns true when the keyboard went with it: without a window manager the system hands the
  // keyboard to every window that appears, the tooltip too, and to nobody once it is gone, so
  // someone must give it back.
  bool Hide();
  // Where the tooltip is on the screen; empty while none shows, or while it is drawn inside its
  // window (native Wayland).
  Box ScreenBox() const;

 private:
  SDL_Window* window_ = nullptr;  // a window of its own, where it may hang over its window's edge
  SDL_Window* over_ = nullptr;    // the window it is drawn into, where it has none of its own
};

}  // namespace tilebloom::platform
