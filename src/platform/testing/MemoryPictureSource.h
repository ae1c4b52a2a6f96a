// Test support: pictures, icons and pointers made in memory, one distinct colour per name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/PictureSource.h"

namespace tilebloom::platform::testing {

// Names with an extension find a picture: ".ico" 32 by 32, "logo.gif" 72 by 76, any other
// ".bmp"/".gif" 55 by 55, pointers 32 by 32. A name beginning "missing" finds nothing.
class MemoryPictureSource : public PictureSource {
 public:
  std::shared_ptr<const Image> ControlPicture(std::string_view name, bool from_definition) override;
  std::shared_ptr<const Image> Icon(std::string_view name, bool from_definition) override;
  std::shared_ptr<const CursorImage> Cursor(std::string_view name, bool from_definition) override;

  // The solid colour a name's picture is filled with (0xFFRRGGBB), for pixel checks.
  static std::uint32_t ColourOf(std::string_view name);

  std::vector<std::string> looked_up;  // every name asked for, in order

 private:
  std::map<std::string, std::shared_ptr<const Image>> pictures_;
};

}  // namespace tilebloom::platform::testing
