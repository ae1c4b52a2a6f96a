// The two sample definitions as tables.
#include "platform/testing/SampleWindows.h"

namespace tilebloom::platform::testing {
namespace {

// A flat toolbar button, 25 by 21 at y 2, showing `icon` with its tooltip; only x differs between
// them.
ControlDef FlatButton(int x, const char* icon, const char* tooltip) {
  ControlDef button;
  button.kind = ControlKind::PushButton;
  button.x = x;
  button.y = 2;
  button.width = 25;
  button.height = 21;
  button.picture = icon;
  button.tooltip = tooltip;
  button.flat = true;
  return button;
}

// A transparent line as wide as its text; the height is passed so that one line can have a fixed
// height.
ControlDef TextLine(int x, int y, const char* text, FontSpec font, Rgb colour, int height) {
  ControlDef line;
  line.kind = ControlKind::Text;
  line.x = x;
  line.y = y;
  line.width = kNatural;
  line.height = height;
  line.text = text;
  line.font = font;
  line.text_colour = colour;
  line.transparent = true;
  return line;
}

}  // namespace

WindowDef SampleWindows::BoardWindow() {
  WindowDef def;
  def.caption = "Tilebloom [sample]";
  def.width = 202;
  def.height = 190;
  def.background = {255, 255, 128};
  def.auto_redisplay = true;

  ControlDef panel;
  panel.kind = ControlKind::Panel;
  panel.x = 3;
  panel.y = 25;
  panel.width = 196;
  panel.height = 163;
  panel.fill = Rgb{255, 0, 0};
  panel.sunken_edge = true;
  def.controls.push_back(panel);

  // At -10,-10 and 5 by 5 this button lies wholly outside the client area, so it is never seen but
  // is still the window's default button.
  ControlDef hidden_default;
  hidden_default.kind = ControlKind::PushButton;
  hidden_default.x = -10;
  hidden_default.y = -10;
  hidden_default.width = 5;
  hidden_default.height = 5;
  hidden_default.default_button = true;
  def.controls.push_back(hidden_default);

  def.controls.push_back(FlatButton(1, "colors.ico", "Color Tiles"));
  def.controls.push_back(FlatButton(25, "abc.ico", "abc/123 Tiles"));
  def.controls.push_back(FlatButton(49, "shapes.ico", "Shapes Tiles"));
  def.controls.push_back(FlatButton(74, "muppets.ico", "Sesame Street Tiles"));
  def.controls.push_back(FlatButton(100, "food.ico", "Food Tiles"));
  def.controls.push_back(FlatButton(125, "xmas.ico", "Christmas Tiles"));
  // Exit is pushed before About though it lies to its right, so it is the ninth control (panel,
  // hidden button, six tile-set buttons, Exit), the one the header names as closing.
  ControlDef exit = FlatButton(175, "exit.ico", "Exit Tilebloom ");
  exit.close_action = true;
  def.controls.push_back(exit);
  def.controls.push_back(FlatButton(150, "about.ico", "About Tilebloom "));

  // Tiles fill a 4 by 4 grid row by row on a 42 by 36 pitch. For k = 6 (column 1, row 1), x = 59
  // and y = 71. Tile 16 ends at 184, 179, inside the panel's 3..199 by 25..188.
  for (int k = 1; k <= 16; ++k) {
    ControlDef tile;
    tile.kind = ControlKind::CheckPicture;
    tile.x = 17 + 42 * ((k - 1) % 4);
    tile.y = 35 + 36 * ((k - 1) / 4);
    // A width of 41 on a 42-unit pitch leaves a one-unit gap between columns; the height equals
    // the row pitch, so rows touch.
    tile.width = 41;
    tile.height = 36;
    tile.picture = "BACK.BMP";
    tile.cursor = "Glove.cur";
    tile.binding = k - 1;
    def.controls.push_back(tile);
  }
  return def;
}

WindowDef SampleWindows::InfoWindow() {
  WindowDef def;
  // No caption is set, which the header describes as a window without a title bar.
  def.width = 155;
  def.height = 124;
  def.background = {255, 255, 128};

  ControlDef panel;
  panel.kind = ControlKind::Panel;
  panel.x = 3;
  panel.y = 3;
  panel.width = 148;
  panel.height = 94;
  panel.fill = Rgb{0, 0, 0};
  panel.sunken_edge = true;
  def.controls.push_back(panel);

  ControlDef logo;
  logo.kind = ControlKind::Image;
  logo.x = 53;
  logo.y = 8;
  logo.width = kNatural;
  logo.height = kNatural;
  logo.picture = "logo.gif";
  def.controls.push_back(logo);

  // Each font builds on the one before: bold at weight 700, then the link adds underline, then the
  // big link sets 10 points.
  FontSpec bold;
  bold.weight = 700;
  FontSpec link = bold;
  link.underline = true;
  FontSpec big_link = link;
  big_link.points = 10;
  def.controls.push_back(TextLine(12, 54, "12 Sample Road, Testville", bold, {192, 192, 192}, kNatural));
  def.controls.push_back(TextLine(16, 65, "555-0100 * Fax 555-0101", bold, {192, 192, 192}, kNatural));
  def.controls.push_back(TextLine(21, 73, "maker@example.org", big_link, {0, 255, 255}, kNatural));
  // Only this line has a fixed height, 10, instead of its natural one.
  def.controls.push_back(TextLine(29, 85, "www.example.org", link, {0, 255, 255}, 10));

  ControlDef licence;
  licence.kind = ControlKind::PushButton;
  licence.x = 4;
  licence.y = 103;
  licence.width = 35;
  licence.height = 13;
  licence.text = "License";
  def.controls.push_back(licence);

  ControlDef back;
  back.kind = ControlKind::PushButton;
  back.x = 122;
  back.y = 99;
  back.width = 29;
  back.height = 21;
  back.picture = "Exit.ico";
  back.tooltip = "Return";
  back.flat = true;
  // This flat image button is both the default and the closer; the "License" text button is
  // neither.
  back.default_button = true;
  back.close_action = true;
  def.controls.push_back(back);
  return def;
}

}  // namespace tilebloom::platform::testing
