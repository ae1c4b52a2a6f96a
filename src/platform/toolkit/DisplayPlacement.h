// Where a new window goes when there may be several displays: centred on one, kept inside one.
#pragma once

#include "platform/toolkit/Box.h"
#include "platform/toolkit/DeviceScale.h"

struct SDL_Window;

namespace tilebloom::platform {

// A `width` by `height` box centred in `area`, never above or left of the area's top left corner.
Box CentredIn(const Box& area, int width, int height);
// `box` moved inwards, as little as it takes, to lie inside `area`; a box larger than the area
// keeps to its top left corner.
Box KeptInside(const Box& area, const Box& box);

// The part of a display that windows may use (without panels and docks), on the screen.
// Display 0 is the primary one.
Box UsableArea(int display);
// The room a window that opens on `display` may take, in screen pixels. `primary` is the room the
// program took for the primary display (sides of 0: no limit, as where windows have no place on a
// screen that the program knows); another display has a room of its own, its usable area.
PixelSize RoomOn(int display, const PixelSize& primary);
// The display that holds most of `window`; the primary one when that is not known.
int DisplayOf(SDL_Window* window);
// The display that holds the screen point (x, y); the primary one when none does.
int DisplayAt(int x, int y);

}  // namespace tilebloom::platform
