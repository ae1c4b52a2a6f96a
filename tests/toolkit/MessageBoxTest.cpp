// The modal message box: its answers, its keys, its refusal to close otherwise, its layout.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/MessageBox.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"

namespace tilebloom::platform {
namespace {

using testing::Key;
using testing::ToolkitDriver;
using testing::ToolkitProbe;

// Split at each "|", this text gives four lines, the "||" making an empty third one; the double
// space before the time is kept as it stands, as the layout test checks.
constexpr const char* kWinText = "CONGRATULATIONS!|You did it in  0:01:23||Do you want to play again?";

// A Yes/No box whose default answer is Yes; its icon name is one the in-memory picture source
// gives a colour for, so the icon's pixels can be checked.
MessageAnswer AskPlayAgain() {
  return ShowMessageBox(kWinText, "WOW", "~trophy.ICO", MessageButtons::YesNo, MessageAnswer::Yes);
}

// Each case is a separate script run against a fresh box, so focus starts on the default Yes
// button every time.
TEST_F(ToolkitTest, YesNoBoxAnsweredByKeys) {
  struct Case {
    const char* name;
    std::vector<std::function<void()>> steps;
    MessageAnswer expected;
  };
  // Tab moves focus from Yes to No, and two Shift+Tabs wrap back round to Yes. A plain or Alt
  // access letter answers at once, and Alt+Y picks Yes even while No has the focus.
  const std::vector<Case> cases = {
      {"Enter", {[] { ToolkitDriver::PressKey(Key::Enter); }}, MessageAnswer::Yes},
      {"Tab Enter", {[] { ToolkitDriver::PressKey(Key::Tab); }, [] { ToolkitDriver::PressKey(Key::Enter); }},
       MessageAnswer::No},
      {"Shift+Tab twice, Space",
       {[] { ToolkitDriver::PressKey(Key::Tab, true); }, [] { ToolkitDriver::PressKey(Key::Tab, true); },
        [] { ToolkitDriver::PressKey(Key::Space); }},
       MessageAnswer::Yes},
      {"N", {[] { ToolkitDriver::PressLetter('n'); }}, MessageAnswer::No},
      {"Alt+N", {[] { ToolkitDriver::PressLetter('N', true); }}, MessageAnswer::No},
      {"Alt+Y after Tab", {[] { ToolkitDriver::PressKey(Key::Tab); }, [] { ToolkitDriver::PressLetter('y', true); }},
       MessageAnswer::Yes},
  };
  // The script is queued before the box opens; its steps run from the box's own waiting loop.
  for (const Case& c : cases) {
    Script(c.steps);
    EXPECT_EQ(AskPlayAgain(), c.expected) << c.name;
    // The box must be gone once it has answered, so the next case opens a fresh one.
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox().has_value());
  }
}

// If Escape, the window manager's close or a stray letter closed the box, it would return before
// the last step ran; the script would then not run to its end and the test would fail.
TEST_F(ToolkitTest, YesNoBoxOffersNoWayOutButItsButtons) {
  Script({
      [] { ToolkitDriver::PressKey(Key::Escape); },
      [] { ToolkitDriver::CloseFromWindowManager(*ToolkitProbe::OpenMessageBox()->window); },
      [] { ToolkitDriver::PressLetter('q'); },
      [] {
        auto box = ToolkitProbe::OpenMessageBox();
        ASSERT_TRUE(box.has_value());  // still open after all of that
        // Control 3 is the No button and control 2 is Yes, as the layout test also reads them; the
        // click lands on the box's centre.
        const Box no = box->window->ControlBox(3);
        ToolkitDriver::Click(*box->window, no.x + no.width / 2, no.y + no.height / 2);
      },
  });
  EXPECT_EQ(AskPlayAgain(), MessageAnswer::No);
}

TEST_F(ToolkitTest, BoxShowsItsCaptionLinesButtonsAndDefault) {
  std::optional<testing::MessageBoxInfo> seen;
  Image shot;
  Box yes;
  Box no;
  // Everything is captured by reference while the box is still open, because the box's window
  // exists only until the box returns.
  Script({[&] {
    seen = ToolkitProbe::OpenMessageBox();
    shot = seen->window->Snapshot();
    yes = seen->window->ControlBox(2);
    no = seen->window->ControlBox(3);
    seen->window = nullptr;  // gone once the box returns
    ToolkitDriver::PressKey(Key::Enter);
  }});
  // The answer is not checked here: Enter takes the default, as the keys test already shows.
  AskPlayAgain();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->caption, "WOW");
  EXPECT_EQ(seen->lines, (std::vector<std::string>{"CONGRATULATIONS!", "You did it in  0:01:23", "",
                                                   "Do you want to play again?"}));
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(seen->default_button, MessageAnswer::Yes);
  EXPECT_TRUE(seen->has_icon);
  // The named icon is drawn at the top left.
  EXPECT_EQ(PixelAt(shot, 11 + 16, 11 + 16), testing::MemoryPictureSource::ColourOf("~trophy.ICO") & 0xFFFFFF);
  // The default button carries the dark outline and the access letters are underlined.
  EXPECT_EQ(PixelAt(shot, yes.x, yes.y + 5), 0x000000u);
  EXPECT_EQ(PixelAt(shot, no.x, no.y + 5), 0xFFFFFFu);
}

TEST_F(ToolkitTest, IconChoiceAndOkBox) {
  struct Case {
    const char* icon;
    bool has_icon;
    int text_x;  // where the text starts: beside the icon or at the margin
  };
  // An empty icon name gives the built-in information icon, with the text starting beside it at x
  // 55. A name the picture source lacks gives no icon, and the text starts at the margin at x 15.
  for (const Case c : {Case{"", true, 55}, Case{"missing.ico", false, 15}}) {
    std::optional<testing::MessageBoxInfo> seen;
    Image shot;
    int text_x = 0;
    Script({[&] {
      seen = ToolkitProbe::OpenMessageBox();
      shot = seen->window->Snapshot();
      // In a box with one OK button, control 3 is read as the text's box, and its left edge is the
      // text start.
      text_x = seen->window->ControlBox(3).x;
      ToolkitDriver::PressKey(Key::Enter);
    }});
    EXPECT_EQ(ShowMessageBox("Line one|Line two", "License Agreement", c.icon, MessageButtons::Ok, MessageAnswer::Ok),
              MessageAnswer::Ok);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->has_icon, c.has_icon) << c.icon;
    EXPECT_EQ(seen->buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(seen->lines.size(), 2u);
    EXPECT_EQ(text_x, c.text_x) << c.icon;
    if (c.has_icon) {
      // The built-in information icon: white "i" stem at the centre, blue disc around it.
      EXPECT_EQ(PixelAt(shot, 11 + 16, 11 + 18), 0xFFFFFFu);
      EXPECT_EQ(PixelAt(shot, 11 + 7, 11 + 16), 0x1E5BC6u);
    } else {
      // With no icon, that spot shows the box's grey background.
      EXPECT_EQ(PixelAt(shot, 11 + 7, 11 + 16), 0xC0C0C0u);
    }
  }
}

TEST_F(ToolkitTest, LongLinesWrapToTheBoxWidth) {
  std::optional<testing::MessageBoxInfo> seen;
  Box client;
  Script({[&] {
    seen = ToolkitProbe::OpenMessageBox();
    client = seen->window->ClientBox();
    ToolkitDriver::PressKey(Key::Enter);
  }});
  std::string paragraph;
  // This builds 40 × 9 = 360 characters with no bar, so only wrapping can split it.
  for (int i = 0; i < 40; ++i) paragraph += "warranty ";
  ShowMessageBox("Heading|" + paragraph + "|end", "License Agreement", "", MessageButtons::Ok, MessageAnswer::Ok);
  ASSERT_TRUE(seen.has_value());
  // More than three lines means the long middle line was wrapped onto at least two lines, while
  // the first and last lines stay whole.
  ASSERT_GT(seen->lines.size(), 3u);
  EXPECT_EQ(seen->lines.front(), "Heading");
  EXPECT_EQ(seen->lines.back(), "end");
  EXPECT_LE(client.width, 500);
}

}  // namespace
}  // namespace tilebloom::platform
