// Copy of the canvas to SDL's window surface, converting the pixel format when it differs.
#include "platform/toolkit/WindowSurface.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/Canvas.h"

namespace tilebloom::platform {
namespace {

// A bevel line `inset` device pixels in from the edge, `thick` pixels wide.
void FillEdge(SDL_Surface* surface, int inset, int thick, std::uint32_t top_left, std::uint32_t bottom_right) {
  const int w = surface->w - 2 * inset;
  const int h = surface->h - 2 * inset;
  if (w <= 0 || h <= 0) return;
  auto map = [surface](std::uint32_t c) {
    return SDL_MapRGB(surface->format, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c));
  };
  SDL_Rect top{inset, inset, w - thick, thick};
  SDL_Rect left{inset, inset, thick, h - thick};
  SDL_Rect bottom{inset, inset + h - thick, w, thick};
  SDL_Rect right{inset + w - thick, inset, thick, h};
  SDL_FillRect(surface, &top, map(top_left));
  SDL_FillRect(surface, &left, map(top_left));
  SDL_FillRect(surface, &bottom, map(bottom_right));
  SDL_FillRect(surface, &right, map(bottom_right));
}

}  // namespace

void WindowSurface::Present(SDL_Window* window, const Image& client, int frame, int scale) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || client.width <= 0 || client.height <= 0) return;
  if (frame > 0) {
    // The classic dialog frame: a raised outer bevel, then the button face.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 192, 192, 192));
    FillEdge(surface, 0, scale, kButtonFace, kDarkShadow);
    FillEdge(surface, scale, scale, kHighlight, kShadow);
    frame *= scale;
  }
  const int width = std::min(client.width, surface->w - frame);
  const int height = std::min(client.height, surface->h - frame);
  if (width > 0 && height > 0) {
    SDL_LockSurface(surface);
    auto* target = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(frame) * surface->pitch +
                   static_cast<std::ptrdiff_t>(frame) * surface->format->BytesPerPixel;
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, client.pixels.data(), client.width * 4,
                      surface->format->format, target, surface->pitch);
    SDL_UnlockSurface(surface);
  }
  SDL_UpdateWindowSurface(window);
}

}  // namespace tilebloom::platform
