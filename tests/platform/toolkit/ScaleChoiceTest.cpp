// The device scale chosen from Xft.dpi, GDK_SCALE, TILEBLOOM_SCALE and the room on the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/toolkit/DeviceScale.h"
#include "platform/toolkit/DeviceScaleReader.h"

namespace tilebloom::platform {
namespace {

using Text = std::optional<std::string>;
// The main window's client area at scale 1; at scale N the window needs N times this plus kFrame,
// so scale 3 needs 3*303+4 = 913 by 3*309+28 = 955.
constexpr PixelSize kMainClient{303, 309};
constexpr PixelSize kFrame{4, 28};
// Roomy enough for scales up to 7 (7 needs 2125 by 2191? no: 2125 wide fits but 2191 tall does
// not), so every case here that expects 3 or less is decided by the settings, not the screen.
constexpr PixelSize kLargeScreen{3840, 2130};
// Scale 8 needs 8*303+4 = 2428 by 8*309+28 = 2500, which fits here but not in kLargeScreen's 2130
// rows.
constexpr PixelSize kHugeScreen{7680, 4320};  // room for the largest scale

// An unset optional text stands for a setting that is absent; why is streamed into each failure
// message to name the case.
struct Case {
  Text xft_dpi, gdk_scale, tilebloom_scale;
  PixelSize usable;
  int expected;
  const char* why;
};

// Client and frame are fixed, so each case varies only the three settings and the usable area.
int Choose(const Case& c) {
  return ChooseScale({.xft_dpi = c.xft_dpi,
                      .gdk_scale = c.gdk_scale,
                      .tilebloom_scale = c.tilebloom_scale,
                      .usable = c.usable,
                      .client = kMainClient,
                      .frame = kFrame});
}

TEST(ScaleChoice, DpiRoundsToTheNearestScaleWithHalvesUp) {
  // Dpi is taken as dpi/96 rounded half up: 143.9/96 is about 1.499 and gives 1, 144/96 = 1.5
  // gives 2, 240/96 = 2.5 gives 3; 30/96 rounds to 0 but the result is still 1.
  const Case cases[] = {
      {{}, {}, {}, kLargeScreen, 1, "nothing set"},
      {"96", {}, {}, kLargeScreen, 1, "classic"},
      {"120", {}, {}, kLargeScreen, 1, "125 %"},
      {"143.9", {}, {}, kLargeScreen, 1, "just under 150 %"},
      {"144", {}, {}, kLargeScreen, 2, "150 % rounds up"},
      {"144.0", {}, {}, kLargeScreen, 2, "a fraction is fine"},
      {"192", {}, {}, kLargeScreen, 2, "200 %"},
      {"240", {}, {}, kLargeScreen, 3, "250 % rounds up"},
      {"288", {}, {}, kLargeScreen, 3, "300 %"},
      {"30", "2", {}, kLargeScreen, 1, "a low dpi still means 1 and beats GDK_SCALE"},
      {" 192 ", {}, {}, kLargeScreen, 2, "blanks around it"},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c), c.expected) << c.why;
}

TEST(ScaleChoice, TilebloomScaleThenXftDpiThenGdkScale) {
  // A valid TILEBLOOM_SCALE wins, then a valid Xft.dpi, then GDK_SCALE; 768/96 = 8 reaches the
  // largest scale.
  const Case cases[] = {
      {{}, "2", {}, kLargeScreen, 2, "GDK_SCALE alone"},
      {{}, "3", {}, kLargeScreen, 3, "GDK_SCALE alone"},
      {"96", "2", {}, kLargeScreen, 1, "Xft.dpi before GDK_SCALE"},
      {"288", "2", {}, kLargeScreen, 3, "Xft.dpi before GDK_SCALE"},
      {"192", "3", "1", kLargeScreen, 1, "TILEBLOOM_SCALE over both"},
      {"96", {}, "3", kLargeScreen, 3, "TILEBLOOM_SCALE over Xft.dpi"},
      {{}, "1", "2", kLargeScreen, 2, "TILEBLOOM_SCALE over GDK_SCALE"},
      {{}, {}, "8", kHugeScreen, 8, "the largest scale from TILEBLOOM_SCALE"},
      {{}, "8", {}, kHugeScreen, 8, "the largest scale from GDK_SCALE"},
      {"768", {}, {}, kHugeScreen, 8, "the largest scale from Xft.dpi"},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c), c.expected) << c.why;
}

TEST(ScaleChoice, InvalidValuesAreIgnoredAsIfUnset) {
  // An invalid value falls through to the next source: with TILEBLOOM_SCALE rejected the Xft.dpi
  // of 192 gives 2, and with only a bad GDK_SCALE the result is 1; 9600/96 = 100 is beyond 8, so
  // that dpi is rejected too.
  const Case cases[] = {
      {"192", {}, "0", kLargeScreen, 2, "zero scale"},
      {"192", {}, "-3", kLargeScreen, 2, "negative scale"},
      {"192", {}, "three", kLargeScreen, 2, "not a number"},
      {"192", {}, "3x", kLargeScreen, 2, "trailing letters"},
      {"192", {}, "1.5", kLargeScreen, 2, "scales are whole"},
      {"192", {}, "", kLargeScreen, 2, "empty"},
      {"192", {}, "9", kLargeScreen, 2, "above the largest scale"},
      {"192", {}, "99999999999", kLargeScreen, 2, "out of range"},
      {"192", {}, " 3 ", kLargeScreen, 3, "blanks around a valid one"},
      {"abc", "2", {}, kLargeScreen, 2, "dpi not a number"},
      {"0", "2", {}, kLargeScreen, 2, "dpi zero"},
      {"-192", "2", {}, kLargeScreen, 2, "dpi negative"},
      {"nan", "2", {}, kLargeScreen, 2, "dpi not a number"},
      {"inf", "2", {}, kLargeScreen, 2, "dpi infinite"},
      {"9600", "2", {}, kLargeScreen, 2, "dpi absurdly large"},
      {"192dpi", "2", {}, kLargeScreen, 2, "dpi with a unit"},
      {{}, "0", {}, kLargeScreen, 1, "GDK_SCALE zero"},
      {{}, "2.5", {}, kLargeScreen, 1, "GDK_SCALE with a fraction"},
      {{}, "-2", {}, kLargeScreen, 1, "GDK_SCALE negative"},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c), c.expected) << c.why;
}

// The window at N is 303N x 309N plus the frame: 3 needs 913 x 955, 2 needs 610 x 646.
TEST(ScaleChoice, LowersTheScaleUntilTheWindowFits) {
  // On 1366 by 740, scale 3 needs 955 rows, too many, while 2 needs 610 by 646 and fits; on 800 by
  // 570, 646 rows is too tall for 2, so 1 is used, and a zero-sized area means the size is unknown
  // and sets no limit.
  const Case cases[] = {
      {"288", {}, {}, {1366, 740}, 2, "a small laptop: 3 is too tall"},
      {"288", {}, {}, {800, 570}, 1, "too small even for 2"},
      {"192", {}, {}, {200, 200}, 1, "never below 1"},
      {"288", {}, {}, {913, 955}, 3, "exactly fits"},
      {"288", {}, {}, {912, 955}, 2, "one pixel too narrow"},
      {"288", {}, {}, {913, 954}, 2, "one pixel too short"},
      {{}, {}, "4", {1920, 1050}, 3, "TILEBLOOM_SCALE must fit too"},
      {{}, "3", {}, {1920, 1050}, 3, "GDK_SCALE that fits"},
      {"288", {}, {}, {0, 0}, 3, "unknown screen: no limit"},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c), c.expected) << c.why;
}

TEST(ScaleChoice, XftDpiIsReadFromAResourceText) {
  // The dpi value has its tab trimmed, its line may come after others, and when Xft.dpi appears
  // twice the later line wins.
  EXPECT_EQ(XftDpiFromResources("Xft.dpi:\t192\nXft.antialias:\t1\n"), Text("192"));
  EXPECT_EQ(XftDpiFromResources("Xft.antialias:\t1\nXft.dpi:\t144\n"), Text("144"));
  // A wildcard binding is also accepted.
  EXPECT_EQ(XftDpiFromResources("Xft*dpi: 120\n"), Text("120"));
  EXPECT_EQ(XftDpiFromResources("Xft.dpi:\t96\nXft.dpi:\t192\n"), Text("192"));
  // Xft.dpix is a different resource, and a line starting with an exclamation mark is a comment,
  // so neither yields a value.
  EXPECT_EQ(XftDpiFromResources("Xft.antialias:\t1\nXft.dpix:\t192\n"), std::nullopt);
  EXPECT_EQ(XftDpiFromResources("! Xft.dpi: 192\n"), std::nullopt);
  EXPECT_EQ(XftDpiFromResources(""), std::nullopt);
}

}  // namespace
}  // namespace tilebloom::platform
