// The main window's definition as data, and the window it opens into.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"
#include "platform/testing/ToolkitDriver.h"
#include "ui/MainWindowDefinition.h"

namespace tilebloom::ui {
namespace {

using platform::ControlKind;
using platform::testing::Key;
using platform::testing::ToolkitDriver;

// Short names for the three control kinds keep each table row on one line.
constexpr auto kPanel = ControlKind::Panel;
constexpr auto kButton = ControlKind::PushButton;
constexpr auto kTile = ControlKind::CheckPicture;

// The expected values of one control; number is the control's id, counted from 1.
struct Row {
  int number;
  ControlKind kind;
  int x, y, width, height;
  const char* picture;
  const char* cursor;
  const char* tooltip;
  bool flat;
  int binding;  // -1: none
};

// The whole definition, control by control.
const std::vector<Row> kControls = {
    {1, kPanel, 3, 25, 196, 163, "", "", "", false, -1},
    {2, kButton, -10, -10, 5, 5, "", "", "", false, -1},
    {3, kButton, 1, 2, 25, 21, "colors.ico", "", "Color Tiles", true, -1},
    {4, kButton, 25, 2, 25, 21, "abc.ico", "", "abc/123 Tiles", true, -1},
    {5, kButton, 49, 2, 25, 21, "shapes.ico", "", "Shapes Tiles", true, -1},
    {6, kButton, 74, 2, 25, 21, "muppets.ico", "", "Sesame Street Tiles", true, -1},
    {7, kButton, 100, 2, 25, 21, "food.ico", "", "Food Tiles", true, -1},
    {8, kButton, 125, 2, 25, 21, "xmas.ico", "", "Christmas Tiles", true, -1},
    {9, kButton, 175, 2, 25, 21, "exit.ico", "", "Exit Tilebloom ", true, -1},
    {10, kButton, 150, 2, 25, 21, "about.ico", "", "About Tilebloom ", true, -1},
    {11, kTile, 17, 35, 41, 36, "BACK.BMP", "Glove.cur", "", false, 0},
    {12, kTile, 59, 35, 41, 36, "BACK.BMP", "Glove.cur", "", false, 1},
    {13, kTile, 101, 35, 41, 36, "BACK.BMP", "Glove.cur", "", false, 2},
    {14, kTile, 143, 35, 41, 36, "BACK.BMP", "Glove.cur", "", false, 3},
    {15, kTile, 17, 71, 41, 36, "BACK.BMP", "Glove.cur", "", false, 4},
    {16, kTile, 59, 71, 41, 36, "BACK.BMP", "Glove.cur", "", false, 5},
    {17, kTile, 101, 71, 41, 36, "BACK.BMP", "Glove.cur", "", false, 6},
    {18, kTile, 143, 71, 41, 36, "BACK.BMP", "Glove.cur", "", false, 7},
    {19, kTile, 17, 107, 41, 36, "BACK.BMP", "Glove.cur", "", false, 8},
    {20, kTile, 59, 107, 41, 36, "BACK.BMP", "Glove.cur", "", false, 9},
    {21, kTile, 101, 107, 41, 36, "BACK.BMP", "Glove.cur", "", false, 10},
    {22, kTile, 143, 107, 41, 36, "BACK.BMP", "Glove.cur", "", false, 11},
    {23, kTile, 17, 143, 41, 36, "BACK.BMP", "Glove.cur", "", false, 12},
    {24, kTile, 59, 143, 41, 36, "BACK.BMP", "Glove.cur", "", false, 13},
    {25, kTile, 101, 143, 41, 36, "BACK.BMP", "Glove.cur", "", false, 14},
    {26, kTile, 143, 143, 41, 36, "BACK.BMP", "Glove.cur", "", false, 15},
};

// Each row is compared field by field with the control at index number - 1, and the flags with a
// single owner are checked per id: the default button only on kInvisibleDefault, the close action
// only on kExitButton, fill and sunken edge only on control 1, the panel.
TEST(MainWindowDefinitionTest, ControlsAreExactlyTheTable) {
  const platform::WindowDef& def = MainWindowDefinition();
  ASSERT_EQ(def.controls.size(), kControls.size());
  for (const Row& row : kControls) {
    const platform::ControlDef& control = def.controls[static_cast<std::size_t>(row.number - 1)];
    SCOPED_TRACE("control " + std::to_string(row.number));
    EXPECT_EQ(control.kind, row.kind);
    EXPECT_EQ(control.x, row.x);
    EXPECT_EQ(control.y, row.y);
    EXPECT_EQ(control.width, row.width);
    EXPECT_EQ(control.height, row.height);
    EXPECT_EQ(control.picture, row.picture);
    EXPECT_EQ(control.cursor, row.cursor);
    EXPECT_EQ(control.tooltip, row.tooltip);
    EXPECT_EQ(control.flat, row.flat);
    // The table's -1 stands for platform::kUnbound.
    EXPECT_EQ(control.binding, row.binding < 0 ? platform::kUnbound : row.binding);
    EXPECT_EQ(control.default_button, row.number == kInvisibleDefault);
    EXPECT_EQ(control.close_action, row.number == kExitButton);
    EXPECT_EQ(control.text, "");  // no texts, so no access keys
    EXPECT_FALSE(control.font.has_value());
    EXPECT_EQ(control.fill.has_value(), row.number == 1);
    EXPECT_EQ(control.sunken_edge, row.number == 1);
  }
  // The panel's fill is pure red, the only fill in the table.
  EXPECT_EQ(def.controls[0].fill, (platform::Rgb{255, 0, 0}));
}

// Which controls choose which set and show which slot; every other control is neither.
TEST(MainWindowDefinitionTest, SetButtonsChooseTheirSetsAndTilesShowTheirSlots) {
  // Buttons and sets are not in the same order: control 6 chooses set 5 and control 8 chooses set
  // 4.
  const std::vector<std::pair<int, int>> set_of_button = {{3, 1}, {4, 2}, {5, 3}, {6, 5}, {7, 6}, {8, 4}};
  for (const auto& [control, set] : set_of_button) EXPECT_EQ(TileSetOfButton(control), set) << control;
  // Ids that are not set buttons (the panel, the invisible button, Exit, About, tiles, and numbers
  // below or past the table) give no set.
  for (int control : {-1, 0, 1, 2, 9, 10, 11, 26, 100}) EXPECT_EQ(TileSetOfButton(control), std::nullopt) << control;

  // Slot k is control 10 + k and binds to k - 1: slot 1 is control 11 bound to 0, slot 16 is
  // control 26 bound to 15.
  for (int slot = 1; slot <= 16; ++slot) {
    const int control = TileControl(slot);
    EXPECT_EQ(control, 10 + slot);
    EXPECT_TRUE(IsTile(control)) << control;
    EXPECT_EQ(SlotOfTile(control), slot);
    EXPECT_EQ(MainWindowDefinition().controls[static_cast<std::size_t>(control - 1)].binding, slot - 1) << control;
  }
  // 10 and 27 lie just outside the tile ids 11 to 26.
  for (int control : {0, 1, 9, 10, 27}) EXPECT_FALSE(IsTile(control)) << control;
}

TEST(MainWindowDefinitionTest, WindowAttributes) {
  const platform::WindowDef& def = MainWindowDefinition();
  ASSERT_TRUE(def.caption.has_value());
  // rfind from position 0 tests for a prefix: the caption must start with "Tilebloom [" and end
  // with "]".
  EXPECT_EQ(def.caption->rfind("Tilebloom [", 0), 0u) << *def.caption;
  EXPECT_EQ(def.caption->back(), ']');
  // The definition's size, 202 by 190, is in its own units; the window Main opens is checked below
  // at 303 by 309 pixels.
  EXPECT_EQ(def.width, 202);
  EXPECT_EQ(def.height, 190);
  EXPECT_EQ(def.font.family, "Arial");
  EXPECT_EQ(def.font.points, 8);
  EXPECT_EQ(def.font.weight, 400);
  EXPECT_FALSE(def.font.italic);
  EXPECT_FALSE(def.font.underline);
  EXPECT_EQ(def.background, (platform::Rgb{255, 255, 128}));
  EXPECT_TRUE(def.auto_redisplay);
}

// The window Main opens: its size, the first deal on show, the focus, every picture found.
TEST_F(MainWindowTest, OpensAt303By309WithTheFirstDealFaceDown) {
  // A single step checks the opened window and then Escape ends Main.
  PlayMain({[this] {
    EXPECT_EQ(Main().ClientBox(), (platform::Box{0, 0, 303, 309}));
    EXPECT_TRUE(Main().Inspect().IsShown());
    EXPECT_TRUE(Main().Inspect().IsEnabled());
    EXPECT_EQ(Main().Inspect().Focused(), 1);
    EXPECT_EQ(services_.draws, 16);  // one deal
    EXPECT_EQ(Pictures(), AllBacks());
    EXPECT_EQ(Looks(), std::vector<Look>(16, Look::Off));
    // Control 2, the invisible default button, has no picture in the table, so the loop starts at
    // 3; every button and tile has its picture, and only tiles carry a pointer, the glove, which
    // must be found.
    for (int control = 3; control <= 26; ++control) {
      EXPECT_TRUE(Main().Inspect().HasPicture(control)) << control;
      const bool tile = IsTile(control);
      EXPECT_EQ(Main().Inspect().CursorName(control), tile ? "Glove.cur" : "") << control;
      EXPECT_EQ(Main().Inspect().CursorFound(control), tile) << control;
    }
    // Tile k at x = 17 + 42 * column units: neighbours one unit apart, rows touching.
    const platform::Box first = Main().ControlBox(11);
    const platform::Box last = Main().ControlBox(26);
    // Across, the boxes are the table's values times 1.5 with halves rounded up: x 17 gives 25.5,
    // so 26; width 41 gives 62; x 143 gives 215, as 202 units give 303.
    EXPECT_EQ(first, (platform::Box{26, 57, 62, 59}));
    EXPECT_EQ(last, (platform::Box{215, 232, 62, 59}));
    ToolkitDriver::PressKey(Key::Escape);
  }});
}

}  // namespace
}  // namespace tilebloom::ui
