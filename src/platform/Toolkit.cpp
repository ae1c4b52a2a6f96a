// Start and stop of the windowing layer, and the program-wide picture source and resolution.
#include "platform/Toolkit.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/FontCache.h"
#include "platform/ToolkitState.h"
#include "platform/X11ErrorGuard.h"

namespace tilebloom::platform {
namespace {

PictureSource* picture_source = nullptr;
int dpi = 96;
bool started = false;

// SDL falls back to an invisible off-screen driver when no display can be opened; a player
// would then face a program that waits for input that can never come.
bool OnlyInvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return true;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return invisible && (asked == nullptr || std::strcmp(asked, driver) != 0);
}

int ReadDpi() {
  float horizontal = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) != 0) return 96;
  // Drivers that guess from missing physical sizes report nonsense; the classic 96 is safer.
  if (!std::isfinite(horizontal) || horizontal < 48.0f || horizontal > 480.0f) return 96;
  return static_cast<int>(std::lround(horizontal));
}

}  // namespace

bool StartWindowing() {
  if (started) return true;
  // Windows carry the program's class name so desktops group them under its launcher.
  setenv("SDL_VIDEO_X11_WMCLASS", "tilebloom", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "tilebloom", 0);
  // fontconfig reads its configuration while the display starts, instead of at the first text.
  std::jthread font_setup([] { FcInit(); });
  // Without windowing no text is drawn: fontconfig's tables go back.
  const auto fail = [&font_setup] {
    font_setup.join();
    FcFini();
    return false;
  };
  SDL_SetHint(SDL_HINT_APP_NAME, "Tilebloom");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Before SDL's X11 driver starts: it restores the handler it found when it shuts down, which
  // is exactly when the stale wakeup error surfaces.
  IgnoreStaleWakeupErrors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail();
  if (OnlyInvisibleDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail();
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail();
  }
  dpi = ReadDpi();
  started = true;
  return true;
}

void StopWindowing() {
  if (!started) return;
  FontCache::Clear();
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  started = false;
}

void SetPictureSource(PictureSource* source) { picture_source = source; }

PictureSource* CurrentPictureSource() { return picture_source; }
int DisplayDpi() { return dpi; }

}  // namespace tilebloom::platform
