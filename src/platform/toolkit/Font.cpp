// Text through SDL_ttf, turned into our own pictures so painting never touches SDL.
#include "platform/toolkit/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace tilebloom::platform {

// Each Font closes the one face it was handed; with copying deleted, no face is closed twice.
Font::~Font() { TTF_CloseFont(font_); }

int Font::Height() const { return TTF_FontHeight(font_); }
int Font::Ascent() const { return TTF_FontAscent(font_); }

int Font::TextWidth(std::string_view text) const {
  if (text.empty()) return 0;
  int width = 0;
  int height = 0;
  // SDL_ttf takes a NUL-terminated string and a string_view need not end in one, so the text is
  // copied first; a failed measure counts as width 0.
  const std::string copy(text);
  if (TTF_SizeUTF8(font_, copy.c_str(), &width, &height) != 0) return 0;
  return width;
}

Image Font::Render(std::string_view text, std::uint32_t colour, bool underline) const {
  Image result;
  if (text.empty()) return result;
  const std::string copy(text);
  // The face's style is changed only for this one call and put back straight after, so an
  // underline never leaks into later measures or renders of the same cached face.
  const int old_style = TTF_GetFontStyle(font_);
  TTF_SetFontStyle(font_, underline ? (old_style | TTF_STYLE_UNDERLINE) : old_style);
  // `colour` is read as 0xRRGGBB: red from bits 16 to 23, green from 8 to 15, blue from 0 to 7.
  // Alpha is full here, and the blended render supplies the per-pixel see-through edges.
  const SDL_Color sdl_colour{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                             static_cast<Uint8>(colour), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, copy.c_str(), sdl_colour);
  TTF_SetFontStyle(font_, old_style);
  if (rendered == nullptr) return result;
  // Conversion gives one 32-bit ARGB word per pixel, the layout Image keeps with alpha in the top
  // byte.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return result;
  result.width = argb->w;
  result.height = argb->h;
  result.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  SDL_LockSurface(argb);
  // Copying goes row by row because a row's pitch in bytes can be longer than its width times 4.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(row, row + argb->w, result.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return result;
}

}  // namespace tilebloom::platform
