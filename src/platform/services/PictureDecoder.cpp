// Decodes picture file images with SDL_image, straight from memory.
#include "platform/services/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace tilebloom::platform {
namespace {

using Probe = int (*)(SDL_RWops*);
using Loader = SDL_Surface* (*)(SDL_RWops*);

// Copies any surface into 0xAARRGGBB pixels, top-down, and frees it.
std::optional<Image> TakeSurface(SDL_Surface* surface) {
  if (surface == nullptr) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (argb == nullptr) return std::nullopt;
  Image image;
  if (SDL_LockSurface(argb) == 0) {
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
      std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
                  rows + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                  static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  if (image.pixels.empty()) return std::nullopt;
  return image;
}

// Runs `load` on the bytes when `probe` recognises them.
std::optional<Image> Load(std::span<const std::uint8_t> bytes, Probe probe, Loader load) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return std::nullopt;
  SDL_Surface* surface = probe(source) ? load(source) : nullptr;
  SDL_RWclose(source);
  return TakeSurface(surface);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::optional<Image> PictureDecoder::DecodePicture(std::span<const std::uint8_t> bytes) {
  if (auto bitmap = Load(bytes, IMG_isBMP, IMG_LoadBMP_RW)) return bitmap;
  return Load(bytes, IMG_isGIF, IMG_LoadGIF_RW);
}

std::optional<Image> PictureDecoder::DecodeIcon(std::span<const std::uint8_t> bytes) {
  return Load(bytes, IMG_isICO, IMG_LoadICO_RW);
}

std::optional<CursorImage> PictureDecoder::DecodeCursor(std::span<const std::uint8_t> bytes) {
  // SDL_image drops the hotspot, so read it from the directory: a 6-byte header, then
  // 16-byte entries whose bytes 4 to 7 hold x and y. Take the entry SDL_image draws,
  // the one with the most colours (0 in the count means 256 or more).
  constexpr std::size_t kHeader = 6;
  constexpr std::size_t kEntry = 16;
  if (bytes.size() < kHeader + kEntry) return std::nullopt;
  const std::size_t count = ReadU16(bytes, 4);
  if (count == 0 || bytes.size() < kHeader + kEntry * count) return std::nullopt;
  std::size_t chosen = 0;
  unsigned most_colours = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned colours = bytes[kHeader + kEntry * i + 2] == 0 ? 256u : bytes[kHeader + kEntry * i + 2];
    if (colours > most_colours) {
      most_colours = colours;
      chosen = i;
    }
  }
  auto image = Load(bytes, IMG_isCUR, IMG_LoadCUR_RW);
  if (!image) return std::nullopt;
  CursorImage cursor;
  cursor.image = std::move(*image);
  cursor.hotspot_x = ReadU16(bytes, kHeader + kEntry * chosen + 4);
  cursor.hotspot_y = ReadU16(bytes, kHeader + kEntry * chosen + 6);
  return cursor;
}

}  // namespace tilebloom::platform
