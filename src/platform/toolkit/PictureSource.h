// How the toolkit finds the pictures, icons and pointers that windows name.
#pragma once

#include <memory>
#include <string_view>

#include "platform/services/Image.h"

namespace tilebloom::platform {

// `from_definition` is true for names written in a window definition and false for
// names the program sets while running; the two are looked up differently.
class PictureSource {
 public:
  virtual ~PictureSource() = default;

  // A control's picture (a bitmap, GIF or icon, by the name's extension); null when none.
  virtual std::shared_ptr<const Image> ControlPicture(std::string_view name, bool from_definition) = 0;
  // An icon: a message box's, or one size of the program's icon for a window's icon list; null
  // when none.
  virtual std::shared_ptr<const Image> Icon(std::string_view name, bool from_definition) = 0;
  // A mouse pointer; null means the standard arrow.
  virtual std::shared_ptr<const CursorImage> Cursor(std::string_view name, bool from_definition) = 0;
};

}  // namespace tilebloom::platform
