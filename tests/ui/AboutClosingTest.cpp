// Closing the About window: the Return button, Enter and Escape, at once and without a question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AboutFixture.h"
#include "app/ErrorReporter.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "ui/AboutWindow.h"
#include "ui/AboutWindowDefinition.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

using AboutClosing = AboutTest;

struct CloseCase {
  const char* name;
  std::function<void(platform::Window&)> close;
};

TEST_F(AboutClosing, ReturnEnterAndEscapeCloseAtOnce) {
  const CloseCase cases[] = {
      {"Return clicked",
       [](platform::Window& about) {
         auto [x, y] = Centre(about, kReturnButton);
         ToolkitDriver::Click(about, x, y);
       }},
      {"Enter", [](platform::Window&) { ToolkitDriver::PressKey(Key::Enter); }},
      {"Escape", [](platform::Window&) { ToolkitDriver::PressKey(Key::Escape); }},
  };
  const auto names_before = errors_.Entries().size();
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool checked = false;
    // One step only: if the window did not close at once the script runs out and fails.
    Script({[&] {
      platform::Window& about = Top();
      EXPECT_EQ(errors_.CurrentProcedure(), "AboutWindow");
      EXPECT_EQ(errors_.Entries().size(), names_before + 1);
      c.close(about);
      checked = true;
    }});
    AboutWindow(program_);
    EXPECT_TRUE(checked);
    EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), nullptr);
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value()) << "no question asked";
    EXPECT_EQ(errors_.Entries().size(), names_before);
  }
  EXPECT_TRUE(opener_.opened.empty());
  EXPECT_TRUE(sounds_.played.empty());
}

// Pressing Return and sliding off before the release does not close.
TEST_F(AboutClosing, ReturnReleasedOffTheButtonKeepsTheWindow) {
  platform::Window* about = nullptr;
  Script({[&] {
            about = &Top();
            auto [x, y] = Centre(*about, kReturnButton);
            ToolkitDriver::MouseDown(*about, x, y);
            ToolkitDriver::MouseUp(*about, 5, 5);
          },
          [&] {
            EXPECT_EQ(&Top(), about);
            EXPECT_TRUE(about->IsOpen());
            ToolkitDriver::PressKey(Key::Escape);
          }});
  AboutWindow(program_);
}

}  // namespace
}  // namespace tilebloom::ui
