// Tells an X11 window manager what a toolkit window is: its frame, owner, name and icon.
#pragma once

#include <string>

struct SDL_Window;

namespace tilebloom::platform {

// Call once after creating `window` and before showing it. `owner` is the window that opened it,
// null for the main window; an owned window is announced as a modal dialog of its owner, kept out
// of the task bar and pager. `has_caption` says whether it has a title bar; `name` is its title,
// or for a window without one the name task switchers and accessibility tools read.
// Does nothing where the window is not an X11 window (the dummy driver, Wayland).
void ApplyWindowHints(SDL_Window* window, SDL_Window* owner, bool has_caption, const std::string& name);

}  // namespace tilebloom::platform
