// The About window opened from the real main window: the main window waits, and a turn survives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AboutFixture.h"
#include "game/TileSet.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/GameServices.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowDefinition.h"
#include "ui/MakerDetails.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

// The fake services deal 1, 2, ..., 16: slot k shows face k for k up to 8 and face k - 8 after,
// so slots 1 and 9 are a pair and slots 1 and 2 are not.
class AboutFromMain : public AboutTest {
 protected:
  static void ClickControl(platform::Window& window, int control) { ClickCentre(window, control); }
};

TEST_F(AboutFromMain, MainTakesNoInputWhileAboutIsOpenAndTheTurnGoesOn) {
  const std::string face1(game::FindTileSet(1)->faces[0]);
  const std::string back(game::kBackPicture);
  constexpr int kSlot1 = TileControl(1);  // face 1
  constexpr int kSlot2 = TileControl(2);  // face 2
  constexpr int kSlot9 = TileControl(9);  // face 1 again
  platform::Window* main = nullptr;
  platform::Window* about = nullptr;
  Script({[&] {
            main = &Top();
            ClickControl(*main, kSlot1);  // the first tile of a turn
          },
          [&] {
            EXPECT_EQ(main->Inspect().PictureName(kSlot1), face1);
            EXPECT_EQ(services_.pauses, 1);
            ClickControl(*main, kAboutButton);
          },
          [&] {
            about = &Top();
            ASSERT_NE(about, main) << "About opens in front";
            EXPECT_TRUE(about->Inspect().IsShown());
            EXPECT_FALSE(main->Inspect().IsEnabled());
            // A tile click and keys meant for the main window are dropped.
            ClickControl(*main, kSlot2);
            auto [x, y] = Centre(*main, kExitButton);
            ToolkitDriver::Click(*main, x, y);
          },
          [&] {
            EXPECT_EQ(&Top(), about);
            EXPECT_TRUE(main->IsOpen());
            EXPECT_EQ(services_.pauses, 1) << "the main window turned a tile while About was open";
            // The links work from here too.
            auto [x, y] = Centre(*about, kWebLine);
            ToolkitDriver::Click(*about, x, y);
          },
          [&] { ToolkitDriver::PressKey(Key::Escape); },
          [&] {
            EXPECT_EQ(&Top(), main);
            EXPECT_TRUE(main->Inspect().IsEnabled());
            EXPECT_EQ(main->Inspect().PictureName(kSlot1), face1) << "the turned tile stays";
            EXPECT_EQ(main->Inspect().PictureName(kSlot2), back) << "the dropped click turned nothing";
            ClickControl(*main, kSlot9);  // completes the turn begun before About
          },
          [&] {
            EXPECT_EQ(services_.pauses, 2);
            // A pair: both stay face up and latched; had the dropped click counted, slot 9 would
            // have opened a new turn instead.
            EXPECT_EQ(main->Inspect().PictureName(kSlot1), face1);
            EXPECT_EQ(main->Inspect().PictureName(kSlot9), face1);
            EXPECT_EQ(main->Inspect().PictureName(kSlot2), back);
            ToolkitDriver::PressKey(Key::Escape);
          }});
  Main(program_);
  EXPECT_EQ(opener_.opened, std::vector<std::string>{std::string(kWebLink)});
  EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), nullptr);
}

// Opened from the main window twice, About comes back with both links each time.
TEST_F(AboutFromMain, SecondOpeningFromTheMainWindow) {
  platform::Window* main = nullptr;
  std::vector<std::function<void()>> steps{[&] { main = &Top(); }};
  for (int opening = 0; opening < 2; ++opening) {
    steps.push_back([&] { ClickControl(*main, kAboutButton); });
    steps.push_back([&] {
      platform::Window& about = Top();
      EXPECT_NE(&about, main);
      auto [mx, my] = Centre(about, kMailLine);
      ToolkitDriver::Click(about, mx, my);
      auto [wx, wy] = Centre(about, kWebLine);
      ToolkitDriver::Click(about, wx, wy);
    });
    steps.push_back([&] { ClickControl(Top(), kReturnButton); });
  }
  steps.push_back([&] {
    EXPECT_EQ(&Top(), main);
    ToolkitDriver::PressKey(Key::Escape);
  });
  Script(std::move(steps));
  Main(program_);
  const std::string mail(kMailLink);
  const std::string web(kWebLink);
  EXPECT_EQ(opener_.opened, (std::vector<std::string>{mail, web, mail, web}));
}

}  // namespace
}  // namespace tilebloom::ui
