// Start and stop of the windowing layer.
#include "platform/toolkit/Toolkit.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/services/Translate.h"
#include "platform/toolkit/DeviceScale.h"
#include "platform/toolkit/DeviceScaleReader.h"
#include "platform/toolkit/DisplaySystem.h"
#include "platform/toolkit/FontCache.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/VideoStart.h"
#include "platform/toolkit/X11ErrorGuard.h"
#include "platform/toolkit/X11IconPixmap.h"
#include "platform/toolkit/X11Screen.h"

namespace tilebloom::platform {
namespace {

// Fewer than 15 bits per pixel, or a palette (a 256-colour screen), cannot show the game's
// colours: every picture and the window itself would come out in wrong, flat colours. Through
// X11 the screen the windows go to is asked itself: SDL knows no format for a deep one.
bool TooFewColours(const std::optional<ScreenColours>& x11_screen) {
  if (x11_screen) return !x11_screen->true_colour || x11_screen->depth < 15;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  return SDL_BITSPERPIXEL(mode.format) < 15;
}

std::optional<ScreenColours> X11ScreenColours() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return std::nullopt;
  return DefaultX11ScreenColours();
}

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

// The desktop's scale, once. Under SDL's dummy driver nothing is read: headless runs draw at
// scale 1 whatever desktop they were started from, unless a test asks for a scale itself.
void ChooseDeviceScale(ScreenFit& screen) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "dummy") == 0) return;
  PixelSize usable;
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) usable = {bounds.w, bounds.h};
  if (PresentsThroughRenderer()) {
    // A compositor gives each window as many pixels per point as its screen has: that is the
    // scale. A window's size in points is the same at any scale, so a lower one would fit
    // nothing better: no limit.
    screen = {.device_scale = CompositorScale(), .usable = {}};
    return;
  }
  // Each window is lowered further to fit the usable area when it is built.
  screen = {.device_scale = ChooseScale(ReadScaleSettings()), .usable = usable};
}

// SDL's video itself, with the hints it must have before it starts.
WindowingFailure StartVideo() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Tilebloom");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL turns SIGINT and SIGTERM into a quit event, which closes every window down through its
  // own loop: the program then ends by its usual shutdown and writes its settings once and whole.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Before SDL's X11 driver starts: it restores the handler it found when it shuts down, which
  // is exactly when the stale wakeup error surfaces.
  IgnoreStaleWakeupErrors();
  ChooseDisplaySystem();
  if (StartVideoSubsystem() != 0) return WindowingFailure::NoDisplay;
  if (OnlyInvisibleDriver()) {
    StopVideoSubsystem();
    return WindowingFailure::NoDisplay;
  }
  const std::optional<ScreenColours> x11_screen = X11ScreenColours();
  if (TooFewColours(x11_screen)) {
    StopVideoSubsystem();
    return WindowingFailure::TooFewColours;
  }
  // SDL's own window surface knows no pixels of more than 8 bits a channel (a 30-bit screen);
  // its OpenGL one does, at some start-up time paid only there.
  if (x11_screen && x11_screen->depth > 24) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    StopVideoSubsystem();
    return WindowingFailure::NoDisplay;
  }
  ReadCompositorScale();
  return WindowingFailure::None;
}

}  // namespace

WindowingFailure StartWindowing(ToolkitContext& context) {
  // SDL's own record of its video start is the one that counts: a second start would only set
  // the hints again over a running video.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (const WindowingFailure failure = StartVideo(); failure != WindowingFailure::None) return failure;
  }
  ChooseDeviceScale(context.Screen());
  // A scaled desktop reports its density, and the device scale already answers for it: the
  // layout stays that of the classic 96 dpi, enlarged whole. A compositor's scale is all it
  // says of density; the size it reports for a screen is often a guess.
  const bool scaled = context.Screen().device_scale > 1 || PresentsThroughRenderer();
  context.Fonts().SetDpi(scaled ? 96 : ReadDpi());
  return WindowingFailure::None;
}

void StopWindowing() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  ReleaseIconPixmaps();  // while the connection they belong to is still open
  // Fontconfig's own tables; it sets itself up again on the next lookup. On Wayland the
  // decorations' text (libdecor) keeps fontconfig's caches to the end, and fontconfig aborts
  // when its tables are torn down under them.
  if (!PresentsThroughRenderer()) FinishFontconfig();
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* FailureText(WindowingFailure failure) {
  switch (failure) {
    case WindowingFailure::NoDisplay:
      return Tr("cannot open a display; Tilebloom needs a graphical desktop.");
    case WindowingFailure::TooFewColours:
      return Tr("the screen shows only 256 colours; Tilebloom needs a screen of 16 or more bits per pixel.");
    case WindowingFailure::None:
      break;
  }
  return "";
}

}  // namespace tilebloom::platform
