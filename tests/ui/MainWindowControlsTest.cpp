// The main window's buttons and keys: the set buttons, Enter, Exit and Escape, hover and pointers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/Canvas.h"
#include "ui/MainWindowDefinition.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

constexpr std::uint32_t kWindowYellow = platform::Colour(255, 255, 128);

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST_F(MainWindowTest, EachSetButtonDealsItsSet) {
  struct Case {
    int control;
    const char* face_prefix;
  };
  // The ids do not follow the buttons: 6 is set 5 ("~m"), 8 is set 4 ("~X"). Written out by hand
  // on purpose, not read from the tile-set table: which button deals which faces is what is checked.
  const std::vector<Case> cases = {{3, "~"}, {4, "~L"}, {5, "~S"}, {6, "~m"}, {7, "~f"}, {8, "~X"}, {4, "~L"}};
  std::vector<Step> steps;
  int deals = 1;
  for (const Case& c : cases) {
    steps.push_back([this, c] { ClickControl(c.control); });
    steps.push_back([this, c, deals = ++deals] {
      SCOPED_TRACE("control " + std::to_string(c.control));
      EXPECT_EQ(services_.draws, 16 * deals);
      EXPECT_EQ(Pictures(), AllBacks());  // the matched pair of the last set is gone
      EXPECT_EQ(Looks(), std::vector<Look>(16, Look::Off));
      ClickTile(1);
    });
    steps.push_back([this] { ClickTile(9); });
    steps.push_back([this, c] {
      const std::vector<std::string> faces = IdentityFaces(c.face_prefix);
      EXPECT_EQ(Picture(1), faces[0]) << c.control;
      EXPECT_EQ(Picture(9), faces[8]) << c.control;
      EXPECT_TRUE(Main().Inspect().HasPicture(11)) << c.control;  // found whatever its case
    });
  }
  steps.push_back([] { ToolkitDriver::PressKey(Key::Escape); });
  PlayMain(steps);
}

TEST_F(MainWindowTest, SetButtonInTheMiddleOfATurnStartsAfresh) {
  std::int32_t deal_time = 0;
  PlayMain({
      [this] { ClickTile(1); },
      [this, &deal_time] {
        deal_time = services_.now;
        ClickControl(4);
      },
      [this] {
        EXPECT_EQ(Pictures(), AllBacks());
        EXPECT_EQ(TileLook(1), Look::Off);
        ClickTile(9);  // had the turn survived, this would complete slot 1's pair
      },
      [this] {
        EXPECT_EQ(Picture(9), "~L1.bmp");
        EXPECT_EQ(Picture(1), "~BACK.BMP");
        ClickTile(10);
      },
      [this] {
        EXPECT_EQ(Pictures(), AllBacks());  // 9 and 10 were a new, non-matching turn
        // The time restarted with the deal: finish the game and read it in the box.
        for (int pair = 1; pair <= 8; ++pair) {
          ClickTile(pair);
          ClickTile(pair + 8);
        }
      },
      [this, &deal_time] {
        const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
        ASSERT_TRUE(box.has_value());
        // Eighteen turned tiles since the deal: 4.50 seconds, shown as 4.49 s after midnight.
        EXPECT_EQ(services_.now - deal_time, 18 * 25);
        EXPECT_NE(box->text.find("in  0:00:04|"), std::string::npos) << box->text;
        ToolkitDriver::PressKey(Key::Enter);
      },
      [] { ToolkitDriver::PressKey(Key::Escape); },
  });
}

TEST_F(MainWindowTest, AboutInTheMiddleOfATurnKeepsTheTurn) {
  PlayMain({
      [this] { ClickTile(1); },
      [this] { ClickControl(kAboutButton); },
      [this] {
        platform::Window* about = ToolkitProbe::TopWindow(toolkit_);
        ASSERT_NE(about, &Main());
        EXPECT_FALSE(Main().Inspect().IsEnabled());
        ClickTile(9);  // the main window takes no input meanwhile
      },
      [this] {
        EXPECT_EQ(Picture(9), "~BACK.BMP");
        ToolkitDriver::PressKey(Key::Escape);  // closes the About window
      },
      [this] {
        EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), &Main());
        EXPECT_TRUE(Main().Inspect().IsEnabled());
        EXPECT_EQ(Picture(1), "~1.bmp");
        ClickTile(9);
      },
      [this] {
        EXPECT_EQ(Picture(1), "~1.bmp");
        EXPECT_EQ(Picture(9), "~1.bmp");
        EXPECT_EQ(TileLook(1), Look::On);
        EXPECT_EQ(TileLook(9), Look::On);
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
}

TEST_F(MainWindowTest, EnterPressesTheInvisibleButtonUnlessAButtonHasTheFocusAndSpaceClicksATile) {
  PlayMain({
      [this] {
        EXPECT_EQ(Main().Inspect().Focused(), 1);  // the panel
        ToolkitDriver::PressKey(Key::Enter);
      },
      [] { ToolkitDriver::PressKey(Key::Tab, true); },
      [this] {
        EXPECT_EQ(Main().Inspect().Focused(), 26);
        ToolkitDriver::PressKey(Key::Enter);
      },
      [this] {
        EXPECT_TRUE(Main().IsOpen());
        EXPECT_EQ(services_.draws, 16);
        EXPECT_EQ(Pictures(), AllBacks());
        EXPECT_EQ(Looks(), std::vector<Look>(16, Look::Off));
        ToolkitDriver::PressKey(Key::Space);  // the space bar clicks the focused tile
      },
      [this] {
        EXPECT_EQ(Picture(16), "~8.bmp");
        EXPECT_EQ(TileLook(16), Look::On);
        for (int i = 0; i < 2; ++i) ToolkitDriver::PressKey(Key::Tab);  // round to 3, 4
      },
      [this] {
        EXPECT_EQ(Main().Inspect().Focused(), 4);
        ToolkitDriver::PressKey(Key::Enter);  // presses "abc/123 Tiles"
      },
      [this] {
        EXPECT_EQ(services_.draws, 32);
        ClickTile(1);
      },
      [this] {
        EXPECT_EQ(Picture(1), "~L1.bmp");
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
}

// The first Tab after start-up shows where the focus went: on the first button of the bar, with
// the dotted mark, which inverts what it covers, on the screen.
TEST_F(MainWindowTest, FirstTabPutsTheFocusMarkOnAVisibleButton) {
  platform::Image before;
  PlayMain({
      [this, &before] {
        before = Main().Inspect().Presented();
        ToolkitDriver::PressKey(Key::Tab);
      },
      [this, &before] {
        const int focus = Main().Inspect().Focused();
        EXPECT_EQ(focus, kInvisibleDefault + 1);  // "Color Tiles"
        const platform::Box box = Main().ControlBox(focus);
        const platform::Image after = Main().Inspect().Presented();
        ASSERT_EQ(after.width, before.width);
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.y, 0);
        ASSERT_LE(box.x + box.width, after.width);
        ASSERT_LE(box.y + box.height, after.height);
        // The mark's dots along the button's top, two pixels in: the bar's pixels there inverted.
        int dots = 0;
        for (int x = box.x + 2; x < box.x + box.width - 2; ++x) {
          const std::uint32_t under = before.At(x, box.y + 2) & 0xFFFFFF;
          dots += (after.At(x, box.y + 2) & 0xFFFFFF) == (under ^ 0xFFFFFFu) ? 1 : 0;
        }
        EXPECT_GE(dots, (box.width - 4) / 3);
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
}

// SIGTERM and SIGINT end the program the usual way: every open window, the About window in
// front and the main window behind it, closes through its own loop, and Main returns.
TEST_F(MainWindowTest, EndingTheProgramClosesEveryWindowThroughItsLoop) {
  PlayMain({
      [this] { ClickControl(kAboutButton); },
      [this] {
        ASSERT_NE(ToolkitProbe::TopWindow(toolkit_), &Main()) << "About is not open";
        ToolkitDriver::EndProgram();
      },
  });
  EXPECT_TRUE(sounds_.Codes().empty());
}

TEST_F(MainWindowTest, ExitAndEscapeEndMainAtOnce) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const auto press_exit_release_elsewhere = [this] {
    const platform::Box exit = Main().ControlBox(9);
    ToolkitDriver::MouseDown(Main(), exit.x + exit.width / 2, exit.y + exit.height / 2);
    ToolkitDriver::MouseUp(Main(), exit.x + exit.width / 2, exit.y + exit.height + 40);
  };
  const std::vector<Case> cases = {
      {"Escape", {[] { ToolkitDriver::PressKey(Key::Escape); }}},
      {"Exit", {[this] { ClickControl(9); }}},
      {"Exit in the middle of a turn", {[this] { ClickTile(7); }, [this] { ClickControl(9); }}},
      {"Escape in the middle of a turn", {[this] { ClickTile(7); }, [] { ToolkitDriver::PressKey(Key::Escape); }}},
      {"Exit pressed but released elsewhere, then Escape",
       {press_exit_release_elsewhere,
        [this] {
          EXPECT_TRUE(Main().IsOpen());
          ToolkitDriver::PressKey(Key::Escape);
        }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayMain(c.steps);
    EXPECT_TRUE(sounds_.Codes().empty());
  }
}

TEST_F(MainWindowTest, PointerIsTheGloveOverTilesOnly) {
  struct Case {
    const char* name;
    int x, y;
    int hovered;
    const char* cursor;
  };
  const std::vector<Case> cases = {
      {"first tile", 30, 60, 11, "Glove.cur"}, {"last tile", 270, 285, 26, "Glove.cur"},
      {"panel edge", 10, 45, 1, ""},           {"set button", 20, 18, 3, ""},
      {"Exit button", 280, 18, 9, ""},         {"window background", 301, 308, 0, ""},
  };
  std::vector<Step> steps;
  for (const Case& c : cases) {
    steps.push_back([this, c] { ToolkitDriver::MouseMove(Main(), c.x, c.y); });
    steps.push_back([this, c] {
      EXPECT_EQ(Main().Inspect().Hovered(), c.hovered) << c.name;
      EXPECT_EQ(Main().Inspect().CursorName(c.hovered), c.cursor) << c.name;
    });
  }
  steps.push_back([] { ToolkitDriver::PressKey(Key::Escape); });
  PlayMain(steps);
}

TEST_F(MainWindowTest, HoverOnAFlatButtonRaisesItAndShowsItsTooltipAfterTheDelay) {
  struct Case {
    int control;
    const char* tooltip;
  };
  const std::vector<Case> cases = {{3, "Color Tiles"},         {4, "abc/123 Tiles"}, {5, "Shapes Tiles"},
                                   {6, "Sesame Street Tiles"}, {7, "Food Tiles"},    {8, "Christmas Tiles"},
                                   {10, "About Tilebloom"},    {9, "Exit Tilebloom"}};
  std::vector<Step> steps;
  for (const Case& c : cases) {
    steps.push_back([this, c] {
      const platform::Box box = Main().ControlBox(c.control);
      ToolkitDriver::MouseMove(Main(), box.x + box.width / 2, box.y + box.height / 2);
    });
    steps.push_back([this, c] {
      EXPECT_EQ(Main().Inspect().Hovered(), c.control);
      EXPECT_EQ(Main().Inspect().Tooltip(), "") << "before the delay";
      const platform::Box box = Main().ControlBox(c.control);
      EXPECT_EQ(Main().Snapshot().At(box.x, box.y), platform::kHighlight) << c.control;
      ToolkitDriver::AdvanceClock(toolkit_, 1000);
    });
    steps.push_back([this, c] {
      EXPECT_EQ(Trimmed(Main().Inspect().Tooltip()), c.tooltip);
      ToolkitDriver::MouseMove(Main(), 150, 300);  // below the panel
    });
    steps.push_back([this, c] {
      EXPECT_EQ(Main().Inspect().Tooltip(), "");
      const platform::Box box = Main().ControlBox(c.control);
      EXPECT_EQ(Main().Snapshot().At(box.x, box.y + box.height - 1), kWindowYellow) << c.control;
    });
  }
  steps.push_back([] { ToolkitDriver::PressKey(Key::Escape); });
  PlayMain(steps);
}

}  // namespace
}  // namespace tilebloom::ui
