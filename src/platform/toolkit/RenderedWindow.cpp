// A memory surface per window, copied into a streaming texture and drawn by the window's renderer.
#include "platform/toolkit/RenderedWindow.h"

#include <SDL.h>

#include "platform/toolkit/Canvas.h"

namespace tilebloom::platform {
namespace {

// The key under which each window's Rendered record hangs on its SDL_Window; Of, Make and Release
// all use it, so they find the same record.
constexpr const char* kKey = "tilebloom-rendered";

// Everything one window needs to be drawn through a renderer. It is made by Make and freed by
// Release. The destructor frees only what was made, and frees the textures before the renderer
// they were created on.
struct Rendered {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;
  SDL_Texture* overlay = nullptr;
  SDL_Rect overlay_box{};

  ~Rendered() {
    if (overlay != nullptr) SDL_DestroyTexture(overlay);
    if (pixels != nullptr) SDL_FreeSurface(pixels);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  }
};

Rendered* Of(SDL_Window* window) { return static_cast<Rendered*>(SDL_GetWindowData(window, kKey)); }

// No vertical sync: a present must never wait for a window the compositor does not show.
Rendered* Make(SDL_Window* window) {
  auto* made = new Rendered;
  int width = 0;
  int height = 0;
  // A renderer may fail, or fail to report its size; texture and pixels then stay null and the
  // check below gives the record back.
  made->renderer = SDL_CreateRenderer(window, -1, 0);
  if (made->renderer != nullptr && SDL_GetRendererOutputSize(made->renderer, &width, &height) == 0) {
    made->texture =
        SDL_CreateTexture(made->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    // The surface matches the texture's format and size, so Show can copy it across with no
    // conversion.
    made->pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  }
  if (made->texture == nullptr || made->pixels == nullptr) {
    // No record is stored on failure, so a later Pixels call tries again from the start.
    delete made;
    return nullptr;
  }
  SDL_SetWindowData(window, kKey, made);
  return made;
}

}  // namespace

SDL_Surface* RenderedWindow::Pixels(SDL_Window* window) {
  if (window == nullptr) return nullptr;
  Rendered* rendered = Of(window);
  // The record is made on first use and reused after that.
  if (rendered == nullptr) rendered = Make(window);
  return rendered != nullptr ? rendered->pixels : nullptr;
}

void RenderedWindow::Show(SDL_Window* window) {
  // A window that never got pixels has nothing to show, and this does nothing.
  Rendered* rendered = window != nullptr ? Of(window) : nullptr;
  if (rendered == nullptr) return;
  // The whole surface is copied on every show, and the overlay is drawn after it. The overlay
  // therefore never changes the window's own pixels.
  SDL_UpdateTexture(rendered->texture, nullptr, rendered->pixels->pixels, rendered->pixels->pitch);
  SDL_RenderCopy(rendered->renderer, rendered->texture, nullptr, nullptr);
  if (rendered->overlay != nullptr) {
    SDL_RenderCopy(rendered->renderer, rendered->overlay, nullptr, &rendered->overlay_box);
  }
  SDL_RenderPresent(rendered->renderer);
}

void RenderedWindow::SetOverlay(SDL_Window* window, const PixelView* overlay, int x, int y) {
  // Makes the record if it is missing, so Of below is never null here.
  if (Pixels(window) == nullptr) return;
  Rendered* rendered = Of(window);
  // The old overlay always goes first. A null `overlay`, or a failed creation, leaves none.
  if (rendered->overlay != nullptr) SDL_DestroyTexture(rendered->overlay);
  rendered->overlay = nullptr;
  if (overlay != nullptr) {
    rendered->overlay = SDL_CreateTexture(rendered->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                          overlay->width, overlay->height);
    if (rendered->overlay != nullptr) {
      // SDL wants the row pitch in bytes, so the stride is taken as counted in 4-byte pixels.
      SDL_UpdateTexture(rendered->overlay, nullptr, overlay->pixels, overlay->stride * 4);
      rendered->overlay_box = {x, y, overlay->width, overlay->height};
    }
  }
  Show(window);
}

void RenderedWindow::Release(SDL_Window* window) {
  if (window == nullptr) return;
  // SDL_SetWindowData hands back the record it replaces, so this clears the key and frees the
  // record in one step; with no record it deletes null.
  delete static_cast<Rendered*>(SDL_SetWindowData(window, kKey, nullptr));
}

}  // namespace tilebloom::platform
