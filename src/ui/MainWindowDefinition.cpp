// The main window as data: its attributes and its 26 controls.
#include "ui/MainWindowDefinition.h"

#include <cassert>

#include "platform/services/Translate.h"
#include "ui/MakerDetails.h"

// The controls are tables laid out by hand, a control to a line; the formatter keeps off them.
// clang-format off
namespace tilebloom::ui {
namespace {

using platform::ControlDef;
using platform::ControlKind;
using platform::Tr;

ControlDef FlatIconButton(int x, const char* icon, const char* tooltip) {
  return {.kind = ControlKind::PushButton, .x = x, .y = 2, .width = 25, .height = 21,
          .picture = icon, .tooltip = tooltip, .flat = true};
}

// Slot k lies in row (k - 1) / 4 and column (k - 1) % 4 of the grid.
ControlDef Tile(int slot) {
  const int column = (slot - 1) % 4;
  const int row = (slot - 1) / 4;
  return {.kind = ControlKind::CheckPicture, .x = 17 + 42 * column, .y = 35 + 36 * row,
          .width = 41, .height = 36, .picture = "BACK.BMP", .cursor = "Glove.cur",
          .binding = slot - 1};
}

platform::WindowDef Build() {
  platform::WindowDef def{
      .caption = std::string(kMainCaption),
      .width = 202,
      .height = 190,
      .font = {.family = "Arial", .points = 8, .weight = 400},
      .background = {255, 255, 128},
      .auto_redisplay = true,
  };
  def.controls = {
      {.kind = ControlKind::Panel, .x = 3, .y = 25, .width = 196, .height = 163,
       .fill = platform::Rgb{255, 0, 0}, .sunken_edge = true},
      {.kind = ControlKind::PushButton, .x = -10, .y = -10, .width = 5, .height = 5,
       .default_button = true},
      FlatIconButton(1, "colors.ico", Tr("Color Tiles")),
      FlatIconButton(25, "abc.ico", Tr("abc/123 Tiles")),
      FlatIconButton(49, "shapes.ico", Tr("Shapes Tiles")),
      FlatIconButton(74, "muppets.ico", Tr("Sesame Street Tiles")),
      FlatIconButton(100, "food.ico", Tr("Food Tiles")),
      FlatIconButton(125, "xmas.ico", Tr("Christmas Tiles")),
      FlatIconButton(175, "exit.ico", Tr("Exit Tilebloom ")),
      FlatIconButton(150, "about.ico", Tr("About Tilebloom ")),
  };
  def.controls[kExitButton - 1].close_action = true;
  for (int slot = 1; slot <= 16; ++slot) {
    def.controls.push_back(Tile(slot));
    assert(def.controls.size() == static_cast<std::size_t>(TileControl(slot)));
  }
  return def;
}

}  // namespace

const platform::WindowDef& MainWindowDefinition() {
  static const platform::WindowDef def = Build();
  return def;
}

}  // namespace tilebloom::ui
// clang-format on
