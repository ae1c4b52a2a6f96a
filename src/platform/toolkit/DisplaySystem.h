// Which display system the program draws on (X11 or native Wayland) and what that changes.
#pragma once

#include <optional>
#include <string>

namespace tilebloom::platform {

// What the environment says about the display systems within reach.
struct DisplayEnvironment {
  std::optional<std::string> video_driver;  // SDL_VIDEODRIVER: the user's own choice, taken as it is
  bool wayland_reachable = false;           // a Wayland compositor's socket is there to connect to
};

// The SDL video drivers to try, in order, or none to leave SDL's choice to SDL_VIDEODRIVER.
// A Wayland compositor is drawn on natively: there it tells the program its scale, which an X
// server in between cannot. Without one only X11 is tried, so no Wayland library speaks up
// before the program's own message when there is no display at all.
std::optional<std::string> VideoDrivers(const DisplayEnvironment& environment);

// Whether the Wayland socket that a client would connect to exists: WAYLAND_SOCKET, or
// WAYLAND_DISPLAY as an absolute path or a name in XDG_RUNTIME_DIR. An unset WAYLAND_DISPLAY
// counts as no compositor: sessions that run one name it.
bool WaylandReachable();

// Before SDL's video starts: tells SDL which drivers to try.
void ChooseDisplaySystem();
// Whether SDL's video start will try Wayland, as chosen above or asked for by SDL_VIDEODRIVER.
bool WaylandTried();

// After SDL's video has started: whether windows are drawn through a renderer (SDL's Wayland
// driver has no window surface of its own) rather than the X11 shared-memory surface.
bool PresentsThroughRenderer();

// Once SDL's video has started: asks the compositor its scale, with a hidden window.
void ReadCompositorScale();
// How many pixels the compositor gives each point of a window: its output scale on native
// Wayland, 1 everywhere else.
int CompositorScale();

}  // namespace tilebloom::platform
