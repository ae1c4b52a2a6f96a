// Centring on a display and keeping a box inside one, with displays anywhere on the screen.
#include <gtest/gtest.h>

#include "platform/toolkit/DisplayPlacement.h"

namespace tilebloom::platform {
namespace {

// Two displays side by side, the second lower and to the right; a third left of the first.
constexpr Box kFirst{0, 0, 1024, 768};
constexpr Box kSecond{1024, 100, 800, 600};
constexpr Box kLeftOfFirst{-1280, 0, 1280, 1024};

TEST(DisplayPlacement, CentredOnTheGivenDisplayNeverAboveOrLeftOfIt) {
  struct Case {
    Box area;
    int width, height;
    Box expected;
  };
  const Case cases[] = {
      {kFirst, 303, 309, {360, 229, 303, 309}},
      {kSecond, 303, 309, {1024 + 248, 100 + 145, 303, 309}},
      {kLeftOfFirst, 303, 309, {-1280 + 488, 357, 303, 309}},
      {kSecond, 1000, 700, {1024, 100, 1000, 700}},  // larger than the display: its top left corner
  };
  for (const Case& c : cases) EXPECT_EQ(CentredIn(c.area, c.width, c.height), c.expected);
}

TEST(DisplayPlacement, KeptInsideMovesInwardsOnlyAsFarAsItMust) {
  struct Case {
    Box area, box, expected;
    const char* why;
  };
  const Case cases[] = {
      {kFirst, {100, 100, 80, 20}, {100, 100, 80, 20}, "inside already"},
      {kFirst, {1000, 760, 80, 20}, {944, 748, 80, 20}, "over the bottom right edge"},
      {kSecond, {1800, 50, 80, 20}, {1744, 100, 80, 20}, "above and right of the second display"},
      {kLeftOfFirst, {-1300, 10, 80, 20}, {-1280, 10, 80, 20}, "left of a display at negative x"},
      {kFirst, {500, 300, 2000, 20}, {0, 300, 2000, 20}, "wider than the display: its left edge"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.area, c.box), c.expected) << c.why;
}

// The primary display's room is the one the program took at start-up, and "no limit" stays no
// limit on every display; another display's own room is read from the screen (end to end).
TEST(DisplayPlacement, RoomOnThePrimaryDisplayOrWithoutLimitIsTheProgramsOwn) {
  struct Case {
    int display;
    PixelSize primary;
  };
  const Case cases[] = {{0, {1024, 768}}, {0, {640, 360}}, {0, {}}, {1, {}}, {2, {0, 768}}};
  for (const Case& c : cases) {
    const PixelSize room = RoomOn(c.display, c.primary);
    EXPECT_EQ(room.width, c.primary.width) << "display " << c.display;
    EXPECT_EQ(room.height, c.primary.height) << "display " << c.display;
  }
}

}  // namespace
}  // namespace tilebloom::platform
