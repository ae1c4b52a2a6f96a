// The device scale: how many screen pixels each pixel of the classic 96-dpi layout becomes.
#pragma once

#include <optional>
#include <string>

namespace tilebloom::platform {

// The largest scale taken from any setting; a larger one is treated as a mistake and ignored.
inline constexpr int kMaxDeviceScale = 8;

struct PixelSize {
  int width = 0, height = 0;
};

// How many screen pixels each layout pixel becomes, as the desktop asks (see ChooseScale), and
// the screen's usable area (a side of 0: no limit). A window takes the largest scale up to this
// one that lets it fit.
struct ScreenFit {
  int device_scale = 1;
  PixelSize usable;
};

// What the desktop says, as the raw texts it says it in, plus the room there is.
struct ScaleInputs {
  std::optional<std::string> xft_dpi;          // the X resource Xft.dpi
  std::optional<std::string> gdk_scale;        // the environment's GDK_SCALE
  std::optional<std::string> tilebloom_scale;  // the environment's TILEBLOOM_SCALE
  PixelSize usable;                            // the screen's usable area; a side of 0 or less means unknown, no limit
  PixelSize client;                            // the window's client area at scale 1
  PixelSize frame;                             // what the window manager's frame adds around it (it does not scale)
};

// The scale N >= 1: TILEBLOOM_SCALE if valid, else Xft.dpi if valid, else GDK_SCALE if valid,
// else 1; then lowered while N times the client area plus the frame would not fit the usable
// area. A dpi becomes round(dpi / 96) with halves rounding up, so 144 dpi (150 %) gives 2:
// the game is played by children too, and on such a desktop a window that is a little large
// is better than one whose 11-pixel text and pictures are a third smaller than everything
// around them. 120 dpi (125 %) gives 1, 192 gives 2, 240 and 288 give 3. A dpi below 48
// gives 1. Scales are whole numbers from 1 to kMaxDeviceScale; dpi may have a fraction.
// Anything else (not a number, 0, negative, too large) is ignored as if it were not set.
int ChooseScale(const ScaleInputs& inputs);

// `scale` lowered, not below 1, until `scale` times `client` plus `frame` fits `usable`.
int FittingScale(int scale, const PixelSize& usable, const PixelSize& client, const PixelSize& frame);

}  // namespace tilebloom::platform
