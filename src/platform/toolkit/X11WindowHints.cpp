// Tells an X11 window manager what a toolkit window is: its frame, owner, name and icon.
//
// On Wayland SDL offers none of this: a window keeps the title SDL gives it (none for the About
// window), the compositor draws whatever frame it draws, and owned windows are plain top-level
// windows. Modality is the toolkit's own work everywhere, so the game plays the same.
#include "platform/toolkit/X11WindowHints.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/X11IconPixmap.h"

namespace tilebloom::platform {
namespace {

// The program's icon in every size it carries, in the window's icon list; a desktop picks the
// size it shows and scales only when none fits. The list stops at 128 pixels, enough for a task
// switcher's large icons on a doubled display: a 256-pixel image would add 256 KB to every
// window's properties in the X server, and views that large take the desktop entry's icon.
constexpr std::string_view kIconNames[] = {"~tilebloom-16.bmp", "~tilebloom-24.bmp", "~tilebloom.ico",
                                           "~tilebloom-48.bmp", "~tilebloom-64.bmp", "~tilebloom-128.bmp"};

// The Motif window-manager hints, as the window managers read them: five 32-bit fields.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFunctionMove = 1L << 2;
constexpr long kMwmDecorBorder = 1L << 1;
constexpr long kMwmDecorTitle = 1L << 3;
constexpr long kMwmDecorMenu = 1L << 4;

struct MotifWmHints {
  long flags = 0;
  long functions = 0;
  long decorations = 0;
  long input_mode = 0;
  long status = 0;
};

struct X11Target {
  Display* display = nullptr;
  ::Window window = 0;
};

bool X11WindowOf(SDL_Window* window, X11Target& target) {
  if (window == nullptr) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  target.display = info.info.x11.display;
  target.window = info.info.x11.window;
  return true;
}

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

void SetAtoms(const X11Target& x, const char* property, const std::vector<Atom>& values) {
  XChangeProperty(x.display, x.window, Intern(x.display, property), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

// A fixed frame with a title bar but no close, minimise or maximise function; a window without a
// caption gets no decorations at all. Moving stays allowed. The title bar keeps its window-menu
// button: IceWM and xfwm4 draw the program's icon there and nowhere else in the title bar, and its
// menu offers only the functions above. The window manager's close request still arrives where
// one sends it regardless, and the toolkit treats it as it always has.
void SetFrame(const X11Target& x, bool has_caption) {
  MotifWmHints hints;
  hints.flags = kMwmHintsFunctions | kMwmHintsDecorations;
  hints.functions = kMwmFunctionMove;
  hints.decorations = has_caption ? kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu : 0;
  const Atom atom = Intern(x.display, "_MOTIF_WM_HINTS");
  XChangeProperty(x.display, x.window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&hints),
                  sizeof(hints) / sizeof(long));
}

// What the classic desktop does for an owned window: a dialog kept above its owner, modal, and
// listed neither in the task bar nor in the pager. The state is set while the window is still
// unmapped, which is how the window manager expects to learn it.
void SetOwned(const X11Target& x, const X11Target& owner) {
  SetAtoms(x, "_NET_WM_WINDOW_TYPE", {Intern(x.display, "_NET_WM_WINDOW_TYPE_DIALOG")});
  XSetTransientForHint(x.display, x.window, owner.window);
  SetAtoms(x, "_NET_WM_STATE",
           {Intern(x.display, "_NET_WM_STATE_MODAL"), Intern(x.display, "_NET_WM_STATE_SKIP_TASKBAR"),
            Intern(x.display, "_NET_WM_STATE_SKIP_PAGER")});
}

// _NET_WM_NAME in UTF-8 for today's desktops, and WM_NAME as Latin-1 STRING or, where the
// name needs more, COMPOUND_TEXT, which older window managers decode. (SDL writes the UTF-8
// bytes into WM_NAME as if they were Latin-1: a "©" would read as two characters.)
void SetName(const X11Target& x, const std::string& name) {
  XChangeProperty(x.display, x.window, Intern(x.display, "_NET_WM_NAME"), Intern(x.display, "UTF8_STRING"), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
  char* list[] = {const_cast<char*>(name.c_str())};
  XTextProperty legacy{};
  if (Xutf8TextListToTextProperty(x.display, list, 1, XStdICCTextStyle, &legacy) == Success) {
    XSetWMName(x.display, x.window, &legacy);
  }
  if (legacy.value != nullptr) XFree(legacy.value);
}

// The instance name is the program's, as the desktop entry's StartupWMClass says; the class is
// capitalised as X resources expect. SDL would give both the program's file name.
void SetClass(const X11Target& x) {
  XClassHint hint{const_cast<char*>("tilebloom"), const_cast<char*>("Tilebloom")};
  XSetClassHint(x.display, x.window, &hint);
}

// _NET_WM_ICON: for each size its width, height and 0xAARRGGBB pixels, rows top-down, each
// value in a long as Xlib hands 32-bit properties over.
void SetIcon(const X11Target& x, PictureSource* source) {
  if (source == nullptr) return;
  std::vector<unsigned long> values;
  for (std::string_view name : kIconNames) {
    const auto image = source->Icon(name, false);
    if (image == nullptr || image->width <= 0 || image->height <= 0) continue;
    values.push_back(static_cast<unsigned long>(image->width));
    values.push_back(static_cast<unsigned long>(image->height));
    values.insert(values.end(), image->pixels.begin(), image->pixels.end());
    // Some window managers read only WM_HINTS' icon pixmap, of this size.
    if (image->width == 32 && image->height == 32) SetIconPixmap(x.display, x.window, *image);
  }
  if (values.empty()) return;
  XChangeProperty(x.display, x.window, Intern(x.display, "_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

}  // namespace

std::span<const std::string_view> WindowIconNames() { return kIconNames; }

void ApplyWindowHints(SDL_Window* window, SDL_Window* owner, bool has_caption, const std::string& name,
                      PictureSource* pictures) {
  // Only SDL's X11 driver has an X window to describe; asking any other would only leave an error.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  X11Target target;
  if (!X11WindowOf(window, target)) return;
  SetFrame(target, has_caption);
  X11Target owner_target;
  if (X11WindowOf(owner, owner_target)) SetOwned(target, owner_target);
  SetName(target, name);
  SetClass(target);
  SetIcon(target, pictures);
  XFlush(target.display);
}

}  // namespace tilebloom::platform
