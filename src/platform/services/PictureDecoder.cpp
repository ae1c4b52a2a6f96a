// Decodes picture file images straight from memory: bitmaps with SDL, icons and cursors here, GIFs
// with SDL_image, which is loaded the first time a GIF comes (it brings a dozen image libraries the
// first frame does not need).
#include "platform/services/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <array>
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

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(ReadU16(bytes, at)) | (static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

int IsBitmap(SDL_RWops* source) {
  char magic[2] = {};
  const Sint64 start = SDL_RWtell(source);
  const bool bitmap = SDL_RWread(source, magic, sizeof magic, 1) == 1 && magic[0] == 'B' && magic[1] == 'M';
  SDL_RWseek(source, start, RW_SEEK_SET);
  return bitmap ? 1 : 0;
}

SDL_Surface* LoadBitmap(SDL_RWops* source) { return SDL_LoadBMP_RW(source, 0); }

bool LooksLikeGif(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 6 &&
         (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

// SDL_image, opened at the first GIF; nothing when it cannot be loaded.
struct GifLibrary {
  decltype(&IMG_isGIF) is_gif = nullptr;
  decltype(&IMG_LoadGIF_RW) load_gif = nullptr;
};

const GifLibrary& TheGifLibrary() {
  static const GifLibrary library = [] {
    GifLibrary found;
    // Stays loaded for the rest of the run, like a linked library.
    if (void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
      found.is_gif = reinterpret_cast<decltype(found.is_gif)>(dlsym(handle, "IMG_isGIF"));
      found.load_gif = reinterpret_cast<decltype(found.load_gif)>(dlsym(handle, "IMG_LoadGIF_RW"));
    }
    return found;
  }();
  return library;
}

// The one image of an icon or cursor file that is drawn: the first of those with the most colours
// (0 in the count means 256). Its offset, or nothing when the directory is damaged.
std::optional<std::size_t> ChosenEntry(std::span<const std::uint8_t> bytes, std::uint16_t type) {
  constexpr std::size_t kHeader = 6;
  constexpr std::size_t kEntry = 16;
  if (bytes.size() < kHeader || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != type) return std::nullopt;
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
  return chosen;
}

bool IsIconDepth(unsigned bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// Bytes in a row of `width` pixels of `bits` each, and with the padding to four bytes.
std::size_t RowBytes(std::size_t width, std::size_t bits) { return (width * bits + 7) / 8; }
std::size_t PaddedRow(std::size_t row) { return (row + 3) / 4 * 4; }

// Reads the palette at `at` (as much of it as is there) and moves `at` past it. False when the
// header asks for more than 256 colours.
bool ReadPalette(std::span<const std::uint8_t> bytes, unsigned bits, std::uint32_t colours_used, std::size_t& at,
                 std::array<std::uint32_t, 256>& palette) {
  if (colours_used == 0) colours_used = 1u << bits;
  if (colours_used > 256) return false;
  for (std::uint32_t i = 0; i < colours_used && bytes.size() - at >= 4; ++i, at += 4) palette[i] = ReadU32(bytes, at);
  return true;
}

// Pixel x of a colour row `in` of `bits` bits per pixel; its alpha comes from the palette or the
// pixel itself (24-bit pixels have none).
std::uint32_t IconPixel(const std::uint8_t* in, std::size_t x, unsigned bits,
                        const std::array<std::uint32_t, 256>& palette) {
  switch (bits) {
    case 1:
      return palette[(in[x / 8] >> (7 - x % 8)) & 1];
    case 4:
      return palette[(in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF];
    case 8:
      return palette[in[x]];
    case 24:
      return static_cast<std::uint32_t>(in[3 * x]) | (static_cast<std::uint32_t>(in[3 * x + 1]) << 8) |
             (static_cast<std::uint32_t>(in[3 * x + 2]) << 16);
    default:
      return static_cast<std::uint32_t>(in[4 * x]) | (static_cast<std::uint32_t>(in[4 * x + 1]) << 8) |
             (static_cast<std::uint32_t>(in[4 * x + 2]) << 16) | (static_cast<std::uint32_t>(in[4 * x + 3]) << 24);
  }
}

// Makes opaque the pixels whose bit in the mask at `at` is clear. Every row's bytes must be
// there; the padding after the last one may be cut off. False when they are not.
bool ApplyMask(std::span<const std::uint8_t> bytes, std::size_t at, Image& image) {
  const auto w = static_cast<std::size_t>(image.width);
  const auto h = static_cast<std::size_t>(image.height);
  const std::size_t mask_row = RowBytes(w, 1);
  for (std::size_t row = 0; row < h; ++row, at += PaddedRow(mask_row)) {
    if (at > bytes.size() || bytes.size() - at < mask_row) return false;
    std::uint32_t* out = image.pixels.data() + (h - 1 - row) * w;
    for (std::size_t x = 0; x < w; ++x) {
      if (((bytes[at + x / 8] >> (7 - x % 8)) & 1) == 0) out[x] |= 0xFF000000u;
    }
  }
  return true;
}

// Decodes the image an icon or cursor file draws, the way SDL_image does: an uncompressed device-
// independent bitmap of 1, 4, 8, 24 or 32 bits stored twice as high as the image, the colour rows
// bottom-up and then a 1-bit mask of the same rows. Palette colours keep their fourth byte as alpha,
// 24-bit pixels have alpha 0, 32-bit pixels their own; a clear mask bit then makes a pixel opaque.
std::optional<Image> DecodeIconImage(std::span<const std::uint8_t> bytes, std::uint16_t type) {
  const auto entry = ChosenEntry(bytes, type);
  if (!entry) return std::nullopt;
  std::size_t at = ReadU32(bytes, 6 + 16 * *entry + 12);
  constexpr std::size_t kInfoHeader = 40;
  if (at > bytes.size() || bytes.size() - at < kInfoHeader || ReadU32(bytes, at) != kInfoHeader) return std::nullopt;
  const auto width = static_cast<std::int32_t>(ReadU32(bytes, at + 4));
  const auto double_height = static_cast<std::int32_t>(ReadU32(bytes, at + 8));
  const unsigned bits = ReadU16(bytes, at + 14);
  const std::uint32_t compression = ReadU32(bytes, at + 16);
  const std::uint32_t colours_used = ReadU32(bytes, at + 32);
  at += kInfoHeader;
  if (compression != 0 || !IsIconDepth(bits)) return std::nullopt;
  if (width < 0 || width > 0xFFFFFF || double_height < 0 || double_height > 0xFFFFFF) return std::nullopt;
  const int height = double_height >> 1;
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);

  std::array<std::uint32_t, 256> palette{};
  if (bits <= 8 && !ReadPalette(bytes, bits, colours_used, at, palette)) return std::nullopt;
  if (w == 0 || h == 0) return std::nullopt;
  // Rows are padded to four bytes; the pixel rows must be there.
  const std::size_t colour_row = PaddedRow(RowBytes(w, bits));
  if ((bytes.size() - at) / h < colour_row) return std::nullopt;

  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(w * h);
  for (std::size_t row = 0; row < h; ++row, at += colour_row) {
    std::uint32_t* out = image.pixels.data() + (h - 1 - row) * w;
    for (std::size_t x = 0; x < w; ++x) out[x] = IconPixel(bytes.data() + at, x, bits, palette);
  }
  if (!ApplyMask(bytes, at, image)) return std::nullopt;
  return image;
}

}  // namespace

std::optional<Image> PictureDecoder::DecodePicture(std::span<const std::uint8_t> bytes) {
  if (auto bitmap = Load(bytes, IsBitmap, LoadBitmap)) return bitmap;
  if (!LooksLikeGif(bytes)) return std::nullopt;
  const GifLibrary& gif = TheGifLibrary();
  if (gif.is_gif == nullptr || gif.load_gif == nullptr) return std::nullopt;
  return Load(bytes, gif.is_gif, gif.load_gif);
}

std::optional<Image> PictureDecoder::DecodeIcon(std::span<const std::uint8_t> bytes) {
  return DecodeIconImage(bytes, 1);
}

std::optional<CursorImage> PictureDecoder::DecodeCursor(std::span<const std::uint8_t> bytes) {
  // The hotspot is in the drawn image's directory entry: bytes 4 to 7 hold x and y.
  const auto entry = ChosenEntry(bytes, 2);
  if (!entry) return std::nullopt;
  auto image = DecodeIconImage(bytes, 2);
  if (!image) return std::nullopt;
  CursorImage cursor;
  cursor.image = std::move(*image);
  cursor.hotspot_x = ReadU16(bytes, 6 + 16 * *entry + 4);
  cursor.hotspot_y = ReadU16(bytes, 6 + 16 * *entry + 6);
  return cursor;
}

}  // namespace tilebloom::platform
