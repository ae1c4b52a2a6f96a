// Dialog-unit arithmetic, the real font's metrics, and message text wrapping.
#include <gtest/gtest.h>

#include "SampleWindows.h"
#include "ToolkitFixture.h"
#include "platform/toolkit/DialogUnits.h"
#include "platform/toolkit/TextWrap.h"

namespace tilebloom::platform {
namespace {

TEST(DialogUnits, AverageWidthAndRoundingFollowTheClassicFormula) {
  // 334 pixels for the alphabet: (334 / 26 + 1) / 2 = 6.
  const DialogUnits units(334, 13);
  // Integer division throughout: 334 / 26 is 12, and (12 + 1) / 2 is 6.
  EXPECT_EQ(units.AverageCharWidth(), 6);
  struct Case {
    int units, x, y;
  };
  // X is units times the average width over 4, Y is units times the 13-pixel em over 8, and halves
  // round away from zero. For 202: 1212 / 4 = 303, and 2626 / 8 = 328.25, which gives 328. For 3:
  // 4.5 gives 5. For 36 in Y: 58.5 gives 59. For -10 in Y: -16.25 gives -16.
  for (const Case c : {Case{202, 303, 328}, Case{190, 285, 309}, Case{1, 2, 2}, Case{3, 5, 5}, Case{41, 62, 67},
                       Case{36, 54, 59}, Case{-10, -15, -16}, Case{0, 0, 0}}) {
    EXPECT_EQ(units.ToPixelsX(c.units), c.x) << c.units;
    EXPECT_EQ(units.ToPixelsY(c.units), c.y) << c.units;
  }
}

// The average width is (alphabet / 26 + 1) / 2 in whole pixels: odd and even averages, each at
// both ends of its range, and the quarter units of an odd average rounding halves away from zero.
TEST(DialogUnits, OddAndEvenAverageWidthsRoundAlike) {
  struct Case {
    int alphabet;
    int average;
    int units;
    int x;
  };
  // Traced: 233 / 26 is 8, so the average is 4, and 3 units is 12 / 4 = 3. 234 / 26 is 9, so the
  // average is 5, and 2 units is 2.5, which gives 3. 285 with -2 units is -2.5, which gives -3.
  // 389 / 26 is 14, so the average is 7, and 6 units is 10.5, which gives 11.
  for (const Case c : {Case{233, 4, 3, 3}, Case{234, 5, 2, 3}, Case{285, 5, 1, 1}, Case{285, 5, -2, -3},
                       Case{286, 6, 2, 3}, Case{337, 6, 1, 2}, Case{338, 7, 2, 4}, Case{389, 7, 6, 11},
                       Case{389, 7, -2, -4}, Case{390, 8, 3, 6}, Case{364, 7, 1, 2}}) {
    const DialogUnits units(c.alphabet, 13);
    EXPECT_EQ(units.AverageCharWidth(), c.average) << c.alphabet;
    EXPECT_EQ(units.ToPixelsX(c.units), c.x) << c.alphabet << " " << c.units;
  }
}

TEST(DialogUnits, PixelEmRoundsPointsAtTheResolution) {
  // Points times resolution over 72, rounded to nearest: 8 * 96 / 72 = 10.67 gives 11, and 10 * 96
  // / 72 = 13.33 gives 13.
  EXPECT_EQ(DialogUnits::PixelEm(8, 96), 11);
  EXPECT_EQ(DialogUnits::PixelEm(10, 96), 13);
  EXPECT_EQ(DialogUnits::PixelEm(8, 72), 8);
  EXPECT_EQ(DialogUnits::PixelEm(8, 120), 13);
}

TEST_F(ToolkitTest, ArialEightPointMakesTheBoardWindow303By309) {
  Window window(toolkit_, tilebloom::testing::SampleWindows::Board());
  // 303 by 309 is what 202 by 190 units give in the first DialogUnits test.
  EXPECT_EQ(window.ClientBox(), (Box{0, 0, 303, 309}));
  // Tiles: 41 by 36 units.
  EXPECT_EQ(window.ControlBox(11), (Box{26, 57, 62, 59}));
  // A control may sit partly outside the client area; -15 and -16 match the -10-unit case of the
  // first DialogUnits test.
  EXPECT_EQ(window.ControlBox(2), (Box{-15, -16, 8, 8}));
}

TEST_F(ToolkitTest, NaturalTextSizeAndFixedHeight) {
  Window window(toolkit_, tilebloom::testing::SampleWindows::Card());
  const Box mail = window.ControlBox(5);  // 10 points: taller than the 8-point lines
  const Box address = window.ControlBox(3);
  const Box web = window.ControlBox(6);
  EXPECT_GT(mail.height, address.height);
  EXPECT_GT(address.width, 50);
  EXPECT_EQ(web.height, 16);  // 10 units at 13 pixels per 8 units
  EXPECT_EQ(window.ControlBox(2).width, 72);
  EXPECT_EQ(window.ControlBox(2).height, 76);
}

TEST(TextWrap, BarsBreakAndLongLinesWrapBetweenWords) {
  // Every character counts 10 pixels, so a width of 400 allows 40 characters.
  const TextWrap::Measure measure = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
  // A bar starts a new line, two bars leave an empty line between, and the double space inside a
  // line is kept.
  EXPECT_EQ(TextWrap::Lines("CONGRATULATIONS!|You did it in  0:01:23||Again?", 400, measure),
            (std::vector<std::string>{"CONGRATULATIONS!", "You did it in  0:01:23", "", "Again?"}));
  // "aaa bbb" is exactly 70 and fits, so the break falls at the second space.
  EXPECT_EQ(TextWrap::Lines("aaa bbb ccc ddd", 70, measure), (std::vector<std::string>{"aaa bbb", "ccc ddd"}));
  // A word longer than the width is cut into 4-character pieces; "ij xy" would measure 50, so "xy"
  // starts its own line.
  EXPECT_EQ(TextWrap::Lines("abcdefghij xy", 40, measure), (std::vector<std::string>{"abcd", "efgh", "ij", "xy"}));
  // Empty text still gives one empty line, not an empty list.
  EXPECT_EQ(TextWrap::Lines("", 40, measure), (std::vector<std::string>{""}));
  // Three hundred w's at 120 pixels must come out in pieces of at most 12 characters.
  for (const std::string& line : TextWrap::Lines(std::string(300, 'w') + " tail words here", 120, measure)) {
    EXPECT_LE(measure(line), 120) << line;
  }
}

}  // namespace
}  // namespace tilebloom::platform
