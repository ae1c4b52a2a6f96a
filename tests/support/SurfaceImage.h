// Test support: an SDL surface read back as the program's own picture type, for comparing with it.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/services/Image.h"

namespace tilebloom::testing {

// The surface's pixels as 0xAARRGGBB rows, or nothing when there is no surface or SDL cannot
// convert it. Takes the surface and frees it, so a loader's result can be passed straight in.
std::optional<platform::Image> TakeSurfaceImage(SDL_Surface* surface);

}  // namespace tilebloom::testing
