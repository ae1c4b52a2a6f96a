// Games played on the real main window with injected clicks: pairs, the win, play again or not.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::MessageBoxInfo;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

constexpr std::int32_t kThinkingTime = 12345 - 16 * 25;  // with the sixteen pauses: 2:03.45

// What the congratulation box showed, and what the main window showed behind it.
struct WinSeen {
  std::optional<MessageBoxInfo> box;
  std::vector<std::uint32_t> sounds;
  std::vector<std::string> pictures;
  bool main_enabled = true;
};

class MainWindowPlayTest : public MainWindowTest {
 protected:
  // Matches the identity deal's pairs (slot k with k + 8) in order; the player thinks for a while
  // before the last click. The box is looked at and answered by `answer`.
  std::vector<Step> WinningGame(WinSeen& seen, const Step& answer) {
    std::vector<Step> steps;
    for (int pair = 1; pair <= 8; ++pair) {
      steps.push_back([this, pair] { ClickTile(pair); });
      steps.push_back([this, pair] {
        if (pair == 8) services_.now += kThinkingTime;
        ClickTile(pair + 8);
      });
    }
    steps.push_back([this, &seen, answer] {
      seen.box = ToolkitProbe::OpenMessageBox(toolkit_);
      seen.sounds = sounds_.Codes();
      seen.pictures = Pictures();
      seen.main_enabled = Main().Inspect().IsEnabled();
      answer();
    });
    return steps;
  }

  static void ExpectCongratulations(const WinSeen& seen) {
    ASSERT_TRUE(seen.box.has_value()) << "no box after the eighth pair";
    EXPECT_EQ(seen.box->caption, "WOW");
    EXPECT_EQ(seen.box->text, "CONGRATULATIONS!|You did it in  0:02:03||Do you want to play again?");
    EXPECT_EQ(seen.box->buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(seen.box->default_button, platform::MessageAnswer::Yes);
    EXPECT_TRUE(seen.box->has_icon);
    EXPECT_EQ(seen.sounds, (std::vector<std::uint32_t>{64}));  // before the box
    EXPECT_EQ(seen.pictures, IdentityFaces("~"));              // all faces redrawn first
    EXPECT_FALSE(seen.main_enabled);
  }
};

TEST_F(MainWindowPlayTest, WinningAndAnsweringYesDealsAgain) {
  WinSeen seen;
  // Escape, the window manager's close and clicks on the board behind do not end the box.
  std::vector<Step> steps = WinningGame(seen, [this] {
    ToolkitDriver::PressKey(Key::Escape);
    ToolkitDriver::CloseFromWindowManager(Main());
    ClickTile(1);
  });
  steps.push_back([this] {
    ASSERT_TRUE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
    EXPECT_TRUE(Main().IsOpen());
    ToolkitDriver::CloseFromWindowManager(*ToolkitProbe::OpenMessageBox(toolkit_)->window);
  });
  steps.push_back([this] {
    ASSERT_TRUE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
    ToolkitDriver::PressKey(Key::Enter);
  });
  steps.push_back([this] {
    EXPECT_TRUE(Main().IsOpen());
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
    EXPECT_EQ(services_.draws, 32);  // a second deal
    EXPECT_EQ(Pictures(), AllBacks());
    EXPECT_EQ(Looks(), std::vector<Look>(16, Look::Off));
    EXPECT_TRUE(Main().Inspect().IsEnabled());
    ClickTile(3);  // the new game is of the same set and plays
  });
  steps.push_back([this] {
    EXPECT_EQ(Picture(3), "~3.bmp");
    ToolkitDriver::PressKey(Key::Escape);
  });
  PlayMain(steps);
  ExpectCongratulations(seen);
  EXPECT_EQ(sounds_.Codes(), (std::vector<std::uint32_t>{64}));
}

TEST_F(MainWindowPlayTest, WinningAndAnsweringNoKeepsTheFinishedBoard) {
  WinSeen seen;
  std::int32_t clock_after_win = 0;
  std::vector<Step> steps = WinningGame(seen, [this] {
    const platform::Box no = ToolkitProbe::OpenMessageBox(toolkit_)->window->ControlBox(3);
    ToolkitDriver::Click(*ToolkitProbe::OpenMessageBox(toolkit_)->window, no.x + no.width / 2, no.y + no.height / 2);
  });
  steps.push_back([this, &clock_after_win] {
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
    EXPECT_EQ(services_.draws, 16);
    EXPECT_EQ(Pictures(), IdentityFaces("~"));
    EXPECT_EQ(Looks(), std::vector<Look>(16, Look::On));
    clock_after_win = services_.now;
    ClickTile(5);
  });
  steps.push_back([this] { ClickTile(14); });
  steps.push_back([this, &clock_after_win] {
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
    EXPECT_EQ(Pictures(), IdentityFaces("~"));
    EXPECT_EQ(services_.now, clock_after_win);  // no tile turned, so no pause
    EXPECT_EQ(sounds_.Codes().size(), 1u);
    // The clicked tiles flipped their own latches; nothing redraws the board to put them back.
    std::vector<Look> looks(16, Look::On);
    looks[4] = looks[13] = Look::Off;
    EXPECT_EQ(Looks(), looks);
    ClickControl(3);  // a set button still deals
  });
  steps.push_back([this] {
    EXPECT_EQ(services_.draws, 32);
    EXPECT_EQ(Pictures(), AllBacks());
    EXPECT_EQ(Looks(), std::vector<Look>(16, Look::Off));
    ToolkitDriver::PressKey(Key::Escape);
  });
  PlayMain(steps);
  ExpectCongratulations(seen);
}

TEST_F(MainWindowPlayTest, NonMatchingPairIsShownForTheWholePauseThenTurnsBack) {
  std::vector<std::vector<std::string>> shown_at_pause;  // tiles 1 and 2 as each pause starts
  std::vector<bool> drawn_unlike_a_back;                 // tile 2's pixels then, against tile 3's
  services_.on_pause = [this, &shown_at_pause, &drawn_unlike_a_back] {
    shown_at_pause.push_back({Picture(1), Picture(2)});
    drawn_unlike_a_back.push_back(TileCentre(2) != TileCentre(3));
  };
  std::int32_t start = 0;
  PlayMain({
      [this, &start] {
        start = services_.now;
        ClickTile(1);
      },
      [this, &start] {
        EXPECT_EQ(services_.now, start + 25);  // the first tile waits its pause too
        EXPECT_EQ(Picture(1), "~1.bmp");
        EXPECT_EQ(TileLook(1), Look::On);
        ClickTile(2);
      },
      [this, &start] {
        EXPECT_EQ(services_.now, start + 50);
        EXPECT_EQ(Pictures(), AllBacks());
        EXPECT_EQ(Looks(), std::vector<Look>(16, Look::Off));
        EXPECT_EQ(TileCentre(1), TileCentre(3));
        EXPECT_EQ(TileCentre(2), TileCentre(3));
        ClickTile(9);  // the partner of slot 1 now starts a new turn
      },
      [this] {
        EXPECT_EQ(Picture(9), "~1.bmp");
        EXPECT_EQ(Picture(1), "~BACK.BMP");
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
  EXPECT_EQ(shown_at_pause, (std::vector<std::vector<std::string>>{
                                {"~1.bmp", "~BACK.BMP"}, {"~1.bmp", "~2.bmp"}, {"~BACK.BMP", "~BACK.BMP"}}));
  EXPECT_EQ(drawn_unlike_a_back, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(sounds_.Codes().empty());
}

// Clicks made while the first tile's pause runs wait their turn: the second tile turns and goes
// back with the first, and the third, once turned, looks like any turned tile.
TEST_F(MainWindowPlayTest, ThreeQuickClicksTurnTheThirdTileSunken) {
  bool clicked_ahead = false;
  services_.on_pause = [this, &clicked_ahead] {
    if (clicked_ahead) return;
    clicked_ahead = true;
    ClickTile(2);
    ClickTile(3);
  };
  PlayMain({
      [this] { ClickTile(1); },
      [this, &clicked_ahead] {
        ASSERT_TRUE(clicked_ahead);
        std::vector<std::string> pictures = AllBacks();
        pictures[2] = "~3.bmp";
        EXPECT_EQ(Pictures(), pictures);
        std::vector<Look> looks(16, Look::Off);
        looks[2] = Look::On;
        EXPECT_EQ(Looks(), looks);
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
}

// A click on a turned or matched tile leaves the Board alone; only the tile's own latch flips,
// and the tile looks off until the next pair check redraws the board from the statuses.
TEST_F(MainWindowPlayTest, ClickOnATurnedOrMatchedTileOnlyFlipsItsLook) {
  std::int32_t clock = 0;
  PlayMain({
      [this] { ClickTile(1); },
      [this, &clock] {
        clock = services_.now;
        ClickTile(1);  // the same tile again
      },
      [this, &clock] {
        EXPECT_EQ(services_.now, clock);
        EXPECT_EQ(Picture(1), "~1.bmp");
        EXPECT_EQ(TileLook(1), Look::Off);
        ClickTile(9);  // the turn still waits for its partner
      },
      [this] {
        EXPECT_EQ(Picture(1), "~1.bmp");
        EXPECT_EQ(Picture(9), "~1.bmp");
        EXPECT_EQ(TileLook(1), Look::On);
        EXPECT_EQ(TileLook(9), Look::On);
        ClickTile(1);  // matched
      },
      [this, &clock] {
        EXPECT_EQ(services_.now, clock + 25);  // only slot 9 turned
        EXPECT_EQ(Picture(1), "~1.bmp");
        EXPECT_EQ(TileLook(1), Look::Off);
        EXPECT_EQ(TileLook(9), Look::On);
        ClickTile(2);
      },
      [this] {
        EXPECT_EQ(TileLook(1), Look::Off);  // a first click redraws nothing
        ClickTile(10);
      },
      [this] {
        std::vector<Look> looks(16, Look::Off);
        looks[0] = looks[1] = looks[8] = looks[9] = Look::On;
        EXPECT_EQ(Looks(), looks);
        ToolkitDriver::PressKey(Key::Escape);
      },
  });
}

}  // namespace
}  // namespace tilebloom::ui
