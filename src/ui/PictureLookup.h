// Finds the picture, icon or mouse pointer that a name used by the program stands for.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Image.h"

namespace tilebloom::ui {

enum class PictureKind { Picture, Icon, Cursor };

// A name refers to an item carried inside the program when it starts with "~" or is written
// in a window definition; any other name is the path of a file. Embedded items are decoded
// once and shared; every call still looks its name up, and files are read afresh each time.
class PictureLookup {
 public:
  // Where a name leads: an embedded item's key, or a file's path.
  struct Target {
    bool embedded = false;
    std::string path;  // the name without its leading "~"
    std::string key;   // the path with "." as "_" and letters in upper case
  };
  static Target Resolve(std::string_view name, bool from_definition);
  static std::string KeyOf(std::string_view name);
  // The kind a control's picture name asks for by its extension (.bmp, .gif, .ico), if any.
  static std::optional<PictureKind> KindOfControlPicture(std::string_view name);

  // A BMP or GIF picture; null when neither an embedded item nor a readable file has it.
  std::shared_ptr<const platform::Image> FindPicture(std::string_view name, bool from_definition);
  // An icon's 32x32 image, or for an embedded "tilebloom-<size>.bmp" that size of the program's
  // icon for a window's icon list; null when there is none.
  std::shared_ptr<const platform::Image> FindIcon(std::string_view name, bool from_definition);
  // A mouse pointer; null means the standard arrow.
  std::shared_ptr<const platform::CursorImage> FindCursor(std::string_view name, bool from_definition);
  // A control's picture, of the kind its extension names; null when none.
  std::shared_ptr<const platform::Image> FindControlPicture(std::string_view name, bool from_definition);

 private:
  std::shared_ptr<const platform::Image> EmbeddedImage(PictureKind kind, const std::string& key);
  std::shared_ptr<const platform::Image> WindowIconImage(const std::string& key);

  std::map<std::string, std::shared_ptr<const platform::Image>> pictures_;
  std::map<std::string, std::shared_ptr<const platform::Image>> icons_;
  std::map<std::string, std::shared_ptr<const platform::CursorImage>> cursors_;
};

}  // namespace tilebloom::ui
