// A window described as data: its attributes and its controls in number order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilebloom::platform {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FontSpec {
  std::string family = "Arial";
  int points = 8;
  int weight = 400;  // 400 regular, 700 bold
  bool italic = false;
  bool underline = false;
};

enum class ControlKind { Panel, PushButton, CheckPicture, Text, Image, Region };

// A width or height of kNatural takes the size of the control's text or picture.
inline constexpr int kNatural = -1;
inline constexpr int kUnbound = -1;

struct ControlDef {
  ControlKind kind = ControlKind::Panel;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units of the window's font
  std::string picture;                      // picture name; empty for none
  std::string cursor;                       // pointer name; empty for the standard arrow
  std::string tooltip;
  std::string text;
  std::optional<FontSpec> font;    // none: the window's font
  std::optional<Rgb> text_colour;  // none: the default window-text colour
  bool transparent = false;        // the background behind the control shows through
  std::optional<Rgb> fill;         // panels: the fill colour
  bool sunken_edge = false;        // panels: lowered outer and inner bevel, one pixel each
  bool flat = false;               // push buttons: border only under the pointer
  bool default_button = false;     // pressed by Enter unless a push button has the focus
  bool close_action = false;       // asks the window to close when released
  int binding = kUnbound;          // index into the window's bound bytes
  bool access_marks = true;        // "&" marks the access key; false shows the text as it stands
};

struct WindowDef {
  std::optional<std::string> caption;  // none: no title bar
  std::string name;                    // without a caption: the name task switchers read
  int width = 0, height = 0;           // client area in dialog units
  FontSpec font;
  Rgb background{255, 255, 255};
  bool auto_redisplay = false;       // redraw bound controls after every event
  std::vector<ControlDef> controls;  // control n is controls[n - 1]
};

}  // namespace tilebloom::platform
