// SDL's video start with the environment it reads while starting, for that call only, and the
// fonts' configuration read meanwhile; and the stop of a start that is given up.
#include "platform/toolkit/VideoStart.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <cstdlib>
#include <thread>

#include "platform/toolkit/DisplaySystem.h"
#include "platform/toolkit/FontCache.h"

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

// SDL's video start with fontconfig's configuration (some 100 KB of XML, read before the first
// font lookup) loaded meanwhile: it needs nothing of the display, and SDL's video start mostly
// waits for the X server. SDL sets the program's locale for a moment while it starts, and
// fontconfig reads the numbers in its files by the locale: it reads them in a copy of the locale
// the program has now. The thread has ended when this returns.
int StartBesideFontConfiguration() {
  const locale_t numbers = duplocale(LC_GLOBAL_LOCALE);
  const std::jthread font_configuration([numbers] {
    if (numbers != locale_t{}) uselocale(numbers);
    FcInit();
    if (numbers != locale_t{}) {
      uselocale(LC_GLOBAL_LOCALE);
      freelocale(numbers);
    }
  });
  return SDL_InitSubSystem(SDL_INIT_VIDEO);
}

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
  // Started after the variables above are set and ended before they go, so that nothing reads
  // the environment while it changes.
  const int result = StartBesideFontConfiguration();
  if (result != 0) FinishFontconfig();  // no window will ask for a font
  return result;
}

void StopVideoSubsystem() {
  // On Wayland the decorations' text (libdecor) keeps fontconfig's caches to the end, and
  // fontconfig aborts when its tables are torn down under them.
  const bool fonts_unshared = !PresentsThroughRenderer();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (fonts_unshared) FinishFontconfig();
}

}  // namespace tilebloom::platform
