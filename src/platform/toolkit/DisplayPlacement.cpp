// Placement on one of several displays, through SDL's list of displays.
#include "platform/toolkit/DisplayPlacement.h"

#include <SDL.h>

#include <algorithm>

namespace tilebloom::platform {

// Half the spare room goes before the box, but never less than none: in an area 1000 wide a box
// 400 wide starts 300 in, while one 1200 wide starts at the area's left edge rather than 100
// before it.
Box CentredIn(const Box& area, int width, int height) {
  return {area.x + std::max(0, (area.width - width) / 2), area.y + std::max(0, (area.height - height) / 2), width,
          height};
}

Box KeptInside(const Box& area, const Box& box) {
  // The upper bound is held at no less than the lower one, because std::clamp needs low <= high;
  // in an area at x 0 and 800 wide, a box 1000 wide gets a bound of 0 and so x 0.
  const int x = std::clamp(box.x, area.x, std::max(area.x, area.x + area.width - box.width));
  const int y = std::clamp(box.y, area.y, std::max(area.y, area.y + area.height - box.height));
  return {x, y, box.width, box.height};
}

Box UsableArea(int display) {
  SDL_Rect bounds{0, 0, 1024, 768};
  // Where the usable part cannot be read, the whole display's bounds are taken instead.
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) SDL_GetDisplayBounds(display, &bounds);
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

PixelSize RoomOn(int display, const PixelSize& primary) {
  // The primary display, and a primary room with a side of 0 or less (no limit), pass the primary
  // room through unchanged.
  if (display == 0 || primary.width <= 0 || primary.height <= 0) return primary;
  const Box area = UsableArea(display);
  return {area.width, area.height};
}

int DisplayOf(SDL_Window* window) {
  const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
  // SDL's index is negative on failure, and that turns into 0, the primary display.
  return std::max(display, 0);
}

int DisplayAt(int x, int y) {
  const SDL_Point point{x, y};
  return std::max(SDL_GetPointDisplayIndex(&point), 0);
}

}  // namespace tilebloom::platform
