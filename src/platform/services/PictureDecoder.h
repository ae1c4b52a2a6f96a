// Turns BMP, GIF, ICO and CUR file images into pixels the toolkit can draw.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/services/Image.h"

namespace tilebloom::platform {

// Works on bytes in memory and needs no window system; each call is independent.
class PictureDecoder {
 public:
  // A Windows bitmap or a GIF (its first frame); nothing for any other or damaged data.
  static std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes);
  // A Windows icon: the image with the most colours; nothing for damaged data.
  static std::optional<Image> DecodeIcon(std::span<const std::uint8_t> bytes);
  // A Windows cursor with the hotspot its directory entry gives; nothing for damaged data.
  static std::optional<CursorImage> DecodeCursor(std::span<const std::uint8_t> bytes);
};

}  // namespace tilebloom::platform
