// Test support: two toolkit-only sample windows for the toolkit's tests and benchmarks.
#include "SampleWindows.h"

#include <string>

namespace tilebloom::testing {

using platform::ControlDef;
using platform::ControlKind;
using platform::FontSpec;
using platform::kNatural;
using platform::Rgb;
using platform::WindowDef;

// The order of the controls gives the numbers in the class comment: panel first, then the default
// button placed outside the window at -10,-10, then the icon buttons, then the tiles.
WindowDef SampleWindows::Board() {
  WindowDef def{.caption = std::string("Sample board"),
                .width = 202,
                .height = 190,
                .background = {255, 255, 128},
                .auto_redisplay = true};
  // clang-format off
  def.controls = {
      {.kind = ControlKind::Panel, .x = 3, .y = 25, .width = 196, .height = 163, .fill = Rgb{255, 0, 0},
       .sunken_edge = true},
      {.kind = ControlKind::PushButton, .x = -10, .y = -10, .width = 5, .height = 5, .default_button = true},
  };
  // clang-format on
  const int button_x[] = {1, 25, 49, 74, 100, 125, 175, 150};
  // button_x is indexed by number minus 3 and its last two entries are swapped, so the closing
  // button 9 sits rightmost at x 175 and button 10 at 150.
  for (int number = 3; number <= 10; ++number) {
    def.controls.push_back({.kind = ControlKind::PushButton,
                            .x = button_x[number - 3],
                            .y = 2,
                            .width = 25,
                            .height = 21,
                            .picture = "b" + std::to_string(number) + ".ico",
                            .tooltip = "Button " + std::to_string(number),
                            .flat = true,
                            .close_action = number == 9});
  }
  // A four-by-four grid: tile k goes to column (k-1)%4 and row (k-1)/4, so tile 6 sits at x 59, y
  // 71; a 42-unit step against a 41-unit width leaves a one-unit gap between columns, while rows
  // touch.
  for (int k = 1; k <= 16; ++k) {
    def.controls.push_back({.kind = ControlKind::CheckPicture,
                            .x = 17 + 42 * ((k - 1) % 4),
                            .y = 35 + 36 * ((k - 1) / 4),
                            .width = 41,
                            .height = 36,
                            .picture = "tile.bmp",
                            .cursor = "pointer.cur",
                            .binding = k - 1});
  }
  return def;
}

WindowDef SampleWindows::Card() {
  // Bold is weight 700; the link fonts add underlining, and the larger one is set to 10 points.
  const FontSpec bold{.weight = 700};
  const FontSpec link{.weight = 700, .underline = true};
  const FontSpec big_link{.points = 10, .weight = 700, .underline = true};
  // Builds one transparent text line of natural width; the height is passed in so a line can fix
  // its own, as the web address does with 10.
  const auto line = [](int x, int y, const char* text, const FontSpec& font, Rgb colour, int height) {
    return ControlDef{.kind = ControlKind::Text,
                      .x = x,
                      .y = y,
                      .width = kNatural,
                      .height = height,
                      .text = text,
                      .font = font,
                      .text_colour = colour,
                      .transparent = true};
  };
  // Unlike Board, no caption is set; the black panel covers the upper 94 units and the two buttons
  // sit below it.
  WindowDef def{.width = 155, .height = 124, .background = {255, 255, 128}};
  // clang-format off
  def.controls = {
      {.kind = ControlKind::Panel, .x = 3, .y = 3, .width = 148, .height = 94, .fill = Rgb{0, 0, 0},
       .sunken_edge = true},
      {.kind = ControlKind::Image, .x = 53, .y = 8, .width = kNatural, .height = kNatural, .picture = "logo.gif"},
      line(12, 54, "12 Sample Road, Testville", bold, {192, 192, 192}, kNatural),
      line(16, 65, "555-0100 * Fax 555-0101", bold, {192, 192, 192}, kNatural),
      line(21, 73, "maker@example.org", big_link, {0, 255, 255}, kNatural),
      line(29, 85, "www.example.org", link, {0, 255, 255}, 10),
      {.kind = ControlKind::PushButton, .x = 4, .y = 103, .width = 35, .height = 13, .text = "License"},
      {.kind = ControlKind::PushButton, .x = 122, .y = 99, .width = 29, .height = 21, .picture = "Exit.ico",
       .tooltip = "Return", .flat = true, .default_button = true, .close_action = true},
  };
  // clang-format on
  return def;
}

}  // namespace tilebloom::testing
