// Tells an X11 window manager what a toolkit window is: its frame, owner, name and icon.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct SDL_Window;

namespace tilebloom::platform {

class PictureSource;

// Call once after creating `window` and before showing it. `owner` is the window that opened it,
// null for the main window; an owned window is announced as a modal dialog of its owner, kept out
// of the task bar and pager. `has_caption` says whether it has a title bar; `name` is its title,
// or for a window without one the name task switchers and accessibility tools read; the icons
// come from `pictures` (null: none).
// Does nothing where the window is not an X11 window (the dummy driver, Wayland).
void ApplyWindowHints(SDL_Window* window, SDL_Window* owner, bool has_caption, const std::string& name,
                      PictureSource* pictures);

// The names of the program's icon at every size a window's icon list carries, smallest first,
// as the picture source's Icon() finds them: TILEBLOOM_ICO for 32 pixels, bitmaps for the rest.
std::span<const std::string_view> WindowIconNames();

}  // namespace tilebloom::platform
