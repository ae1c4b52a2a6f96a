// SDL's video start with the environment it reads while starting, and only for that call.
#include "platform/toolkit/VideoStart.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/toolkit/DisplaySystem.h"

namespace tilebloom::platform {
namespace {

// A variable the user has not set, set while it lives and taken away again after.
class VariableForStart {
 public:
  // A null value sets nothing.
  VariableForStart(const char* name, const char* value)
      : name_(name), added_(value != nullptr && std::getenv(name) == nullptr) {
    if (added_) setenv(name, value, 1);
  }
  ~VariableForStart() {
    if (added_) unsetenv(name_);
  }
  VariableForStart(const VariableForStart&) = delete;
  VariableForStart& operator=(const VariableForStart&) = delete;

 private:
  const char* name_;
  bool added_;
};

}  // namespace

int StartVideoSubsystem() {
  // Windows carry the program's class name so desktops group them under its launcher.
  const VariableForStart x11_class("SDL_VIDEO_X11_WMCLASS", "tilebloom");
  const VariableForStart wayland_class("SDL_VIDEO_WAYLAND_WMCLASS", "tilebloom");
  // On X11 SDL opens an input method, which reads the locale's whole table of compose sequences:
  // about half of the start-up's work, for a game that takes no text. Keys reach the game as the
  // layout gives them either way, dead keys included. Not where Wayland may start: its keyboard
  // (xkbcommon) reads the same variable and reports a table it cannot read on standard error.
  const VariableForStart compose_table("XCOMPOSEFILE", WaylandTried() ? nullptr : "/dev/null");
  return SDL_InitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tilebloom::platform
