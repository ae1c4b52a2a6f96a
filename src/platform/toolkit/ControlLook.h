// What one control looks like at this moment: everything the painter needs, and nothing more.
#pragma once

#include <optional>
#include <string_view>

#include "platform/services/Image.h"
#include "platform/toolkit/Box.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

class Font;

struct ControlLook {
  ControlKind kind = ControlKind::Panel;
  Box box;
  const Image* picture = nullptr;      // null: none
  std::string_view label;              // the text without its "&" marks
  const Image* label_image = nullptr;  // the label rendered in its colour at the device scale; null: none
  int access_index = -1;               // position in `label` of the underlined access key, -1 for none
  const Font* font = nullptr;          // the label's font at the device scale, for the access key's underline
  bool transparent = false;            // texts: the background shows through
  std::optional<Rgb> fill;             // panels: the fill colour
  bool sunken_edge = false;            // panels: the lowered bevel
  bool flat = false;                   // push buttons: border only under the pointer

  // What input and bound values make of the control.
  bool hovered = false;  // flat push buttons only
  bool held = false;     // pressed with the pointer still over it
  bool on = false;       // a check control whose byte is non-zero
  bool focus_mark = false;
  bool default_look = false;  // the extra dark outline of the default button

  // Pictures and fonts never change in place, and a label's image changes only with its text or
  // font, both part of the look: equal looks paint equal pixels.
  friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

}  // namespace tilebloom::platform
