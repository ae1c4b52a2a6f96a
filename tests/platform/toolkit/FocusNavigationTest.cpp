// Arrow-key focus moves over the real window layouts, in dialog units and in classic pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/toolkit/DialogUnits.h"
#include "platform/toolkit/FocusNavigation.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MainWindowDefinition.h"

namespace tilebloom::platform {
namespace {

using enum ArrowDirection;

// Arial 8 pt at 96 dpi: an average width of 6 pixels and 13-pixel lines.
const DialogUnits kClassicMetrics(312, 13);

// The controls that take the focus: buttons and tiles inside the window (the main window's
// invisible default button lies outside it).
std::vector<FocusTarget> Targets(const WindowDef& def, bool in_pixels) {
  std::vector<FocusTarget> targets;
  for (int number = 1; number <= static_cast<int>(def.controls.size()); ++number) {
    const ControlDef& c = def.controls[static_cast<std::size_t>(number - 1)];
    const bool focusable = c.kind == ControlKind::PushButton || c.kind == ControlKind::CheckPicture;
    if (!focusable || c.x < 0 || c.y < 0) continue;
    if (in_pixels) {
      targets.push_back({number, kClassicMetrics.ToPixelsX(c.x), kClassicMetrics.ToPixelsY(c.y),
                         kClassicMetrics.ToPixelsX(c.width), kClassicMetrics.ToPixelsY(c.height)});
    } else {
      targets.push_back({number, c.x, c.y, c.width, c.height});
    }
  }
  return targets;
}

struct Move {
  int from;
  ArrowDirection direction;
  int to;
};

// Tiles:  11 12 13 14 / 15 16 17 18 / 19 20 21 22 / 23 24 25 26.
// Buttons from left to right: 3 4 5 6 7 8, then About (10) and Exit (9).
// clang-format off
constexpr Move kMainMoves[] = {
    // Corners of the grid: the outer sides stop, the top row goes up to the buttons.
    {11, Left, 11}, {11, Right, 12}, {11, Up, 4}, {11, Down, 15},
    {14, Left, 13}, {14, Right, 14}, {14, Up, 10}, {14, Down, 18},
    {23, Left, 23}, {23, Right, 24}, {23, Up, 19}, {23, Down, 23},
    {26, Left, 25}, {26, Right, 26}, {26, Up, 22}, {26, Down, 26},
    // Edges and the middle.
    {12, Up, 6}, {13, Up, 7}, {12, Down, 16}, {15, Left, 15}, {15, Up, 11},
    {18, Right, 18}, {18, Left, 17}, {24, Down, 24}, {24, Up, 20}, {21, Left, 20},
    {21, Right, 22}, {21, Up, 17}, {21, Down, 25},
    // Along the button row, stopping at both ends; Up stays; Down to the tile below.
    {3, Left, 3}, {3, Right, 4}, {3, Up, 3}, {3, Down, 11},
    {4, Left, 3}, {4, Right, 5}, {4, Down, 11},
    {5, Right, 6}, {5, Down, 12},
    {6, Right, 7}, {6, Down, 12},
    {7, Left, 6}, {7, Right, 8}, {7, Down, 13},
    {8, Right, 10}, {8, Down, 13},
    {10, Left, 8}, {10, Right, 9}, {10, Up, 10}, {10, Down, 14},
    {9, Left, 10}, {9, Right, 9}, {9, Up, 9}, {9, Down, 14},
};
// clang-format on

TEST(FocusNavigation, MainWindowGridAndButtonRow) {
  for (const bool in_pixels : {false, true}) {
    const std::vector<FocusTarget> targets = Targets(ui::MainWindowDefinition(), in_pixels);
    ASSERT_EQ(targets.size(), 24u);  // eight buttons and sixteen tiles
    for (const Move& move : kMainMoves) {
      EXPECT_EQ(NextFocus(targets, move.from, move.direction), move.to)
          << "from " << move.from << " direction " << static_cast<int>(move.direction)
          << (in_pixels ? " in pixels" : " in units");
    }
  }
}

// Walking the arrows reaches every tile, and a round trip up and down comes back.
TEST(FocusNavigation, MainWindowWalksTheWholeGrid) {
  const std::vector<FocusTarget> targets = Targets(ui::MainWindowDefinition(), true);
  int focus = ui::kFirstTile;
  std::vector<int> visited;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      visited.push_back(focus);
      if (column < 3) focus = NextFocus(targets, focus, row % 2 == 0 ? Right : Left);
    }
    focus = NextFocus(targets, focus, Down);
  }
  EXPECT_EQ(visited, (std::vector<int>{11, 12, 13, 14, 18, 17, 16, 15, 19, 20, 21, 22, 26, 25, 24, 23}));
  for (int tile = 11; tile <= 14; ++tile) {
    EXPECT_EQ(NextFocus(targets, NextFocus(targets, tile, Up), Down), tile) << tile;
  }
}

TEST(FocusNavigation, AboutWindowButtons) {
  for (const bool in_pixels : {false, true}) {
    const std::vector<FocusTarget> targets = Targets(ui::AboutWindowDefinition(), in_pixels);
    ASSERT_EQ(targets.size(), 2u);
    const int license = ui::kLicenseButton;
    const int back = ui::kReturnButton;
    for (const Move& move : {Move{license, Right, back}, Move{license, Left, license}, Move{back, Left, license},
                             Move{back, Right, back}, Move{license, Up, license}, Move{back, Down, back}}) {
      EXPECT_EQ(NextFocus(targets, move.from, move.direction), move.to) << move.from;
    }
  }
}

// A message box's buttons: 75 by 23 pixels, 6 apart, numbered from 2.
TEST(FocusNavigation, MessageBoxButtonRow) {
  const FocusTarget row[] = {{2, 40, 60, 75, 23}, {3, 121, 60, 75, 23}, {4, 202, 60, 75, 23}};
  for (const Move& move : {Move{2, Right, 3}, Move{3, Right, 4}, Move{4, Right, 4}, Move{4, Left, 3}, Move{3, Left, 2},
                           Move{2, Left, 2}, Move{3, Up, 3}, Move{3, Down, 3}}) {
    EXPECT_EQ(NextFocus(row, move.from, move.direction), move.to) << move.from;
  }
  EXPECT_EQ(NextFocus(row, 7, Right), 7);  // a focus not among the targets stays
}

}  // namespace
}  // namespace tilebloom::platform
