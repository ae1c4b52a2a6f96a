// The two link areas over the contact lines: their boxes, pointers and what opens when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AboutFixture.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "ui/AboutWindow.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MakerDetails.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Button;
using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

using AboutLinks = AboutTest;

// Copies of the two link constants as std::string, so they compare directly with the entries in
// opener_.opened and can be joined with spaces in the trim cases below.
const std::string kMail(kMailLink);
const std::string kWeb(kWebLink);

// Each area must be visible, cover exactly the box of the line beneath it and carry a hand pointer
// found in the program, while controls 1 to 8 have no pointer name and so show the arrow.
TEST_F(AboutLinks, AreasLieExactlyOverTheirLinesWithTheHandPointer) {
  Script({[&] {
    platform::Window& about = Top();
    for (const auto& [area, line] : {std::pair{kMailArea, kMailLine}, std::pair{kWebArea, kWebLine}}) {
      SCOPED_TRACE("area " + std::to_string(area));
      EXPECT_FALSE(about.Inspect().IsHidden(area));
      EXPECT_EQ(about.ControlBox(area), about.ControlBox(line));
      EXPECT_EQ(about.Inspect().CursorName(area), "~hand.cur");
      EXPECT_TRUE(about.Inspect().CursorFound(area)) << "the hand is carried in the program";
    }
    for (int control = 1; control <= 8; ++control) {
      EXPECT_TRUE(about.Inspect().CursorName(control).empty()) << control;
      EXPECT_FALSE(about.Inspect().CursorFound(control)) << control << " shows the arrow";
    }
    // The pointer over a line finds its area, not the line under it.
    auto [mx, my] = Centre(about, kMailLine);
    // Pump lets the toolkit handle the move before Hovered is read; over the mail line the hovered
    // control must be the area, because the area lies on top of the line, and over control 3 it
    // must be neither area.
    ToolkitDriver::MouseMove(about, mx, my);
    ToolkitDriver::Pump(toolkit_);
    EXPECT_EQ(about.Inspect().Hovered(), kMailArea);
    auto [lx, ly] = Centre(about, 3);
    ToolkitDriver::MouseMove(about, lx, ly);
    ToolkitDriver::Pump(toolkit_);
    EXPECT_NE(about.Inspect().Hovered(), kMailArea);
    EXPECT_NE(about.Inspect().Hovered(), kWebArea);
    ToolkitDriver::PressKey(Key::Escape);
  }});
  // The scripted steps run while AboutWindow runs, and it returns once the Escape in the last step
  // closes the window; hovering alone must have opened nothing.
  AboutWindow(program_);
  EXPECT_TRUE(opener_.opened.empty());
}

struct ClickCase {
  const char* name;
  int line;
  Button button;
  std::string expected;
};

// Six cases, each of the three mouse buttons on each of the two links, each with the window opened
// afresh.
TEST_F(AboutLinks, ReleaseOfAnyButtonOpensTheAddressOnce) {
  const ClickCase cases[] = {
      {"mail left", kMailLine, Button::Left, kMail},     {"mail right", kMailLine, Button::Right, kMail},
      {"mail middle", kMailLine, Button::Middle, kMail}, {"web left", kWebLine, Button::Left, kWeb},
      {"web right", kWebLine, Button::Right, kWeb},      {"web middle", kWebLine, Button::Middle, kWeb},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // opener_ belongs to the fixture and outlives each pass, so it is cleared to give every case a
    // record of its own.
    opener_.opened.clear();
    Script({[&] {
              auto [x, y] = Centre(Top(), c.line);
              ToolkitDriver::MouseDown(Top(), x, y, c.button);
            },
            [&] {
              // Opening waits for the release, so after MouseDown alone the record is still empty.
              EXPECT_TRUE(opener_.opened.empty()) << "a press alone opens nothing";
              auto [x, y] = Centre(Top(), c.line);
              ToolkitDriver::MouseUp(Top(), x, y, c.button);
            },
            [&] {
              EXPECT_EQ(opener_.opened, std::vector<std::string>{c.expected});
              ToolkitDriver::PressKey(Key::Escape);
            }});
    AboutWindow(program_);
    // Closing the window adds no second open: exactly one entry remains after AboutWindow returns.
    EXPECT_EQ(opener_.opened, std::vector<std::string>{c.expected});
  }
}

// Clicks one pixel left of, right of and above the mail line's box must open nothing, while its
// top-left and bottom-right pixels must each open the address once.
TEST_F(AboutLinks, OnlyTheLinesBoxReacts) {
  Script({[&] {
            platform::Window& about = Top();
            const platform::Box mail = about.ControlBox(kMailLine);
            // Just outside each side of the box: nothing.
            ToolkitDriver::Click(about, mail.x - 1, mail.y + mail.height / 2);
            // The box spans x to x + width - 1, so x + width is the first pixel past its right
            // edge, and x + width - 1, y + height - 1 below is its last pixel inside.
            ToolkitDriver::Click(about, mail.x + mail.width, mail.y + mail.height / 2);
            ToolkitDriver::Click(about, mail.x + 1, mail.y - 1);
          },
          [&] {
            EXPECT_TRUE(opener_.opened.empty());
            platform::Window& about = Top();
            const platform::Box mail = about.ControlBox(kMailLine);
            // The first and the last pixel of the box: one open each.
            ToolkitDriver::Click(about, mail.x, mail.y);
            ToolkitDriver::Click(about, mail.x + mail.width - 1, mail.y + mail.height - 1);
          },
          [&] {
            EXPECT_EQ(opener_.opened, (std::vector<std::string>{kMail, kMail}));
            ToolkitDriver::PressKey(Key::Escape);
          }});
  AboutWindow(program_);
}

// The web area opens its address when the button comes up even though the pointer has moved onto
// the logo, control 2, before the release.
TEST_F(AboutLinks, PressOnTheAreaReleasedOffItStillOpens) {
  Script({[&] {
            auto [x, y] = Centre(Top(), kWebLine);
            ToolkitDriver::MouseDown(Top(), x, y);
            // Far off the line, over the logo, then released there.
            auto [ox, oy] = Centre(Top(), 2);
            ToolkitDriver::MouseMove(Top(), ox, oy);
            ToolkitDriver::MouseUp(Top(), ox, oy);
          },
          [&] {
            EXPECT_EQ(opener_.opened, std::vector<std::string>{kWeb});
            ToolkitDriver::PressKey(Key::Escape);
          }});
  AboutWindow(program_);
  EXPECT_EQ(opener_.opened, std::vector<std::string>{kWeb});
}

// Two clicks in a row are not merged into one: each opens the address, giving two entries.
TEST_F(AboutLinks, DoubleClickOpensTwice) {
  Script({[&] {
            auto [x, y] = Centre(Top(), kMailLine);
            ToolkitDriver::Click(Top(), x, y);
            ToolkitDriver::Click(Top(), x, y);
          },
          [&] {
            EXPECT_EQ(opener_.opened, (std::vector<std::string>{kMail, kMail}));
            ToolkitDriver::PressKey(Key::Escape);
          }});
  AboutWindow(program_);
}

TEST_F(AboutLinks, BothLinksWorkAgainWhenOpenedASecondTime) {
  // The same checks on two openings of the window, so the areas must be visible and working each
  // time the window is built; the expected order, mail then web, follows the order of the two
  // clicks.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    opener_.opened.clear();
    Script({[&] {
              platform::Window& about = Top();
              EXPECT_FALSE(about.Inspect().IsHidden(kMailArea));
              EXPECT_FALSE(about.Inspect().IsHidden(kWebArea));
              auto [mx, my] = Centre(about, kMailLine);
              ToolkitDriver::Click(about, mx, my);
              auto [wx, wy] = Centre(about, kWebLine);
              ToolkitDriver::Click(about, wx, wy, Button::Right);
            },
            [&] { ToolkitDriver::PressKey(Key::Escape); }});
    AboutWindow(program_);
    EXPECT_EQ(opener_.opened, (std::vector<std::string>{kMail, kWeb}));
  }
}

// A press on the area raises an accepted event; it must not be taken for License or Return.
TEST_F(AboutLinks, PressOnAnAreaChangesNothingElse) {
  // After a click on the web line no message box is open, no sound has played and the window is
  // still open; the single open is checked once AboutWindow returns.
  Script({[&] {
            auto [x, y] = Centre(Top(), kWebLine);
            ToolkitDriver::Click(Top(), x, y);
          },
          [&] {
            EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
            EXPECT_TRUE(sounds_.played.empty());
            EXPECT_TRUE(Top().IsOpen());
            ToolkitDriver::PressKey(Key::Escape);
          }});
  AboutWindow(program_);
  EXPECT_EQ(opener_.opened, std::vector<std::string>{kWeb});
}

struct TrimCase {
  const char* name;
  std::string address;
  std::string expected;
};

// OpenLink removes only trailing spaces and keeps at most 255 characters; leading and inner blanks
// stay, as " mailto:a b  " becomes " mailto:a b".
TEST(OpenLink, TrimsTrailingSpacesAndKeepsAtMost255Characters) {
  RecordingOpener opener;
  const std::string long_address = "http://" + std::string(300, 'a');
  const TrimCase cases[] = {
      {"as it is", kMail, kMail},
      {"trailing spaces", kWeb + "     ", kWeb},
      {"leading and inner blanks kept", " mailto:a b  ", " mailto:a b"},
      {"255 kept", long_address.substr(0, 255), long_address.substr(0, 255)},
      {"256 cut", long_address.substr(0, 256), long_address.substr(0, 255)},
      {"300 cut", long_address, long_address.substr(0, 255)},
      {"spaces removed before cutting", long_address.substr(0, 250) + std::string(40, ' '),
       long_address.substr(0, 250)},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.name);
    opener.opened.clear();
    // OpenLink is called directly with a local RecordingOpener, no window involved, and each
    // address must give exactly one entry.
    OpenLink(opener, c.address);
    EXPECT_EQ(opener.opened, std::vector<std::string>{c.expected});
  }
}

}  // namespace
}  // namespace tilebloom::ui
