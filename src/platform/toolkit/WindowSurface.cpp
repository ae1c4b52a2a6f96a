// SDL's window surface: painted in place when it holds xRGB words, else converted from a copy.
// On native Wayland the same is done in a surface of our own that a renderer shows.
#include "platform/toolkit/WindowSurface.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/DisplaySystem.h"
#include "platform/toolkit/RenderedWindow.h"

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

// The frame's four strips in the button face; the client covers the rest.
void FillFrame(SDL_Surface* surface, int thick) {
  const Uint32 face = SDL_MapRGB(surface->format, 192, 192, 192);
  const SDL_Rect strips[] = {{0, 0, surface->w, thick},
                             {0, surface->h - thick, surface->w, thick},
                             {0, thick, thick, surface->h - 2 * thick},
                             {surface->w - thick, thick, thick, surface->h - 2 * thick}};
  SDL_FillRects(surface, strips, 4, face);
}

std::uint32_t* InsideFrame(SDL_Surface* surface, int thick) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(thick) * surface->pitch) +
         thick;
}

SDL_Surface* PixelsOf(SDL_Window* window) {
  return PresentsThroughRenderer() ? RenderedWindow::Pixels(window) : SDL_GetWindowSurface(window);
}

void ShowPixels(SDL_Window* window) {
  if (PresentsThroughRenderer()) {
    RenderedWindow::Show(window);
  } else {
    SDL_UpdateWindowSurface(window);
  }
}

}  // namespace

std::optional<PixelView> WindowSurface::Client(SDL_Window* window, int frame, int scale, int width, int height) {
  SDL_Surface* surface = window != nullptr ? PixelsOf(window) : nullptr;
  if (surface == nullptr || surface->pixels == nullptr || SDL_MUSTLOCK(surface)) return std::nullopt;
  // 0x00RRGGBB or 0xAARRGGBB words take the canvas's pixels as they are (alpha is always opaque).
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return std::nullopt;
  const int thick = frame * scale;
  if (surface->w != width + 2 * thick || surface->h != height + 2 * thick || surface->pitch % 4 != 0) {
    return std::nullopt;
  }
  return PixelView{InsideFrame(surface, thick), width, height, surface->pitch / 4};
}

void WindowSurface::Present(SDL_Window* window, const PixelView& client, int frame, int scale) {
  SDL_Surface* surface = PixelsOf(window);
  if (surface == nullptr || client.width <= 0 || client.height <= 0) return;
  const int thick = frame * scale;
  if (frame > 0) {
    // The classic dialog frame: a raised outer bevel, then the button face.
    FillFrame(surface, thick);
    FillEdge(surface, 0, scale, kButtonFace, kDarkShadow);
    FillEdge(surface, scale, scale, kHighlight, kShadow);
  }
  const int width = std::min(client.width, surface->w - thick);
  const int height = std::min(client.height, surface->h - thick);
  SDL_LockSurface(surface);
  const bool in_place = surface->format->BytesPerPixel == 4 && client.pixels == InsideFrame(surface, thick);
  if (width > 0 && height > 0 && !in_place) {
    auto* target = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(thick) * surface->pitch +
                   static_cast<std::ptrdiff_t>(thick) * surface->format->BytesPerPixel;
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, client.pixels, client.stride * 4,
                      surface->format->format, target, surface->pitch);
  }
  SDL_UnlockSurface(surface);
  ShowPixels(window);
}

void WindowSurface::Release(SDL_Window* window) { RenderedWindow::Release(window); }

}  // namespace tilebloom::platform
