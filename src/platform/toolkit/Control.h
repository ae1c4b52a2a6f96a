// One control of a window: its definition, where it sits, what it shows and the pointer it asks for.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Image.h"
#include "platform/toolkit/Box.h"
#include "platform/toolkit/WindowDefinition.h"

struct SDL_Cursor;

namespace tilebloom::platform {

class Font;
class FontCache;

class Control {
 public:
  // `label` is the text without its "&" marks; `access_index` its underlined letter, -1 for none.
  // `font` was opened from `font_spec` in `fonts`, which gives the same font at a device scale.
  Control(int number, ControlDef def, FontCache& fonts, Font* font, FontSpec font_spec, std::string label,
          int access_index);

  int Number() const { return number_; }
  const ControlDef& Def() const { return def_; }
  ControlKind Kind() const { return def_.kind; }
  bool IsButtonLike() const { return def_.kind == ControlKind::PushButton || def_.kind == ControlKind::CheckPicture; }

  const Box& Bounds() const { return box_; }
  void SetBounds(const Box& box) { box_ = box; }
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  bool MouseReporting() const { return mouse_reporting_; }
  void SetMouseReporting(bool on) { mouse_reporting_ = on; }

  const std::string& PictureName() const { return picture_name_; }
  const std::shared_ptr<const Image>& Picture() const { return picture_; }
  void SetPicture(std::string_view name, std::shared_ptr<const Image> picture);

  const std::string& CursorName() const { return cursor_name_; }
  bool HasCursorImage() const { return cursor_image_ != nullptr; }
  void SetCursor(std::string_view name, std::shared_ptr<const CursorImage> cursor);
  // The system pointer made from the cursor image, enlarged to the device scale, on first use;
  // null for the standard arrow, or where the system cannot make colour pointers.
  SDL_Cursor* SystemCursor(int scale) const;

  // The label's font in layout pixels, and at a device scale.
  Font* TextFont() const { return font_; }
  Font* DeviceFont(int scale) const;
  const std::string& Label() const { return label_; }
  int AccessIndex() const { return access_index_; }
  // The access key in lower case, 0 for none.
  char AccessKey() const;
  // The label rendered in its colour at a device scale, made once per scale; null when the
  // control writes no text.
  const Image* LabelImage(int scale) const;

 private:
  struct CursorRelease {
    void operator()(SDL_Cursor* cursor) const;
  };

  int number_;
  ControlDef def_;
  Box box_;
  bool hidden_ = false;
  bool mouse_reporting_ = false;
  std::string picture_name_;
  std::shared_ptr<const Image> picture_;
  std::string cursor_name_;
  std::shared_ptr<const CursorImage> cursor_image_;  // null: the standard arrow
  // The system pointer and the rendered label are made on first use from what the control
  // shows: caches, which reading the control may fill.
  mutable std::unique_ptr<SDL_Cursor, CursorRelease> cursor_;
  mutable int cursor_scale_ = 0;
  FontCache* fonts_;
  Font* font_;
  FontSpec font_spec_;
  std::string label_;
  int access_index_;
  mutable std::optional<Image> label_image_;
  mutable int label_scale_ = 0;
};

}  // namespace tilebloom::platform
