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

  // Shows `text` with its top left corner at the screen position (x, y); `font` is at the device
  // scale, and the border and margins grow with it.
  void Show(const std::string& text, Font* font, int x, int y, int scale = 1);
  void Hide();
  // Where the tooltip is on the screen; empty while none shows.
  Box ScreenBox() const;

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace tilebloom::platform
