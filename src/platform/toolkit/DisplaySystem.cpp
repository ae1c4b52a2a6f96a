// The display system: SDL's choice of video driver, and what native Wayland changes.
#include "platform/toolkit/DisplaySystem.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/toolkit/Environment.h"

namespace tilebloom::platform {
namespace {

bool IsSocket(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool DriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

int compositor_scale = 1;

// The ratio of a window's pixels to its points, as the compositor sets it for a window that
// asks for every pixel of a dense screen. SDL knows it before the window is shown.
int ProbeCompositorScale() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (probe == nullptr) return 1;
  int points = 0;
  int pixels = 0;
  int unused = 0;
  SDL_GetWindowSize(probe, &points, &unused);
  SDL_GetWindowSizeInPixels(probe, &pixels, &unused);
  SDL_DestroyWindow(probe);
  if (points <= 0 || pixels < points) return 1;
  return pixels / points;
}

}  // namespace

std::optional<std::string> VideoDrivers(const DisplayEnvironment& environment) {
  if (environment.video_driver && !environment.video_driver->empty()) return std::nullopt;
  return environment.wayland_reachable ? "wayland,x11" : "x11";
}

bool WaylandReachable() {
  if (Environment("WAYLAND_SOCKET")) return true;
  const std::optional<std::string> name = Environment("WAYLAND_DISPLAY");
  if (!name || name->empty()) return false;
  if (name->front() == '/') return IsSocket(*name);
  const std::optional<std::string> runtime = Environment("XDG_RUNTIME_DIR");
  return runtime && !runtime->empty() && IsSocket(*runtime + "/" + *name);
}

void ChooseDisplaySystem() {
  const std::optional<std::string> drivers =
      VideoDrivers({.video_driver = Environment("SDL_VIDEODRIVER"), .wayland_reachable = WaylandReachable()});
  if (drivers) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
}

bool WaylandTried() {
  const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return drivers != nullptr && std::strstr(drivers, "wayland") != nullptr;
}

void ReadCompositorScale() { compositor_scale = PresentsThroughRenderer() ? ProbeCompositorScale() : 1; }

bool PresentsThroughRenderer() { return DriverIs("wayland"); }

int CompositorScale() { return compositor_scale; }

}  // namespace tilebloom::platform
