// The modal message box: its answers, its keys, its refusal to close otherwise, its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ToolkitFixture.h"
#include "platform/testing/ScopedValue.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/MessageBox.h"

namespace tilebloom::platform {
namespace {

using testing::Key;
using testing::ToolkitDriver;
using testing::ToolkitProbe;

constexpr const char* kWinText = "CONGRATULATIONS!|You did it in  0:01:23||Do you want to play again?";

// The bottom row of a button label's ink: where its dark runs lie, and how far the label reaches.
struct LowestInk {
  int left = 0;
  int right = -1;
  std::vector<std::pair<int, int>> runs;  // first and last column of each run
};

LowestInk FindLowestInk(const Image& shot, const Box& button) {
  // Inside the bevels and the focus mark: only the label's ink is dark there.
  const Box inside{button.x + 4, button.y + 4, button.width - 8, button.height - 8};
  const auto dark = [&](int x, int y) {
    const std::uint32_t c = PixelAt(shot, x, y);
    return ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
  };
  LowestInk ink;
  ink.left = inside.x + inside.width;
  int lowest = -1;
  for (int y = inside.y; y < inside.y + inside.height; ++y) {
    for (int x = inside.x; x < inside.x + inside.width; ++x) {
      if (!dark(x, y)) continue;
      lowest = y;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  if (lowest < 0) return ink;
  for (int x = inside.x; x < inside.x + inside.width; ++x) {
    if (!dark(x, lowest)) continue;
    if (!ink.runs.empty() && ink.runs.back().second == x - 1) {
      ink.runs.back().second = x;
    } else {
      ink.runs.push_back({x, x});
    }
  }
  return ink;
}

MessageAnswer AskPlayAgain(ToolkitContext& toolkit) {
  return ShowMessageBox(toolkit, kWinText, "WOW", "~trophy.ICO", MessageButtons::YesNo, MessageAnswer::Yes);
}

TEST_F(ToolkitTest, YesNoBoxAnsweredByKeys) {
  struct Case {
    const char* name;
    std::vector<std::function<void()>> steps;
    MessageAnswer expected;
  };
  const std::vector<Case> cases = {
      {"Enter", {[] { ToolkitDriver::PressKey(Key::Enter); }}, MessageAnswer::Yes},
      {"Tab Enter",
       {[] { ToolkitDriver::PressKey(Key::Tab); }, [] { ToolkitDriver::PressKey(Key::Enter); }},
       MessageAnswer::No},
      {"Shift+Tab twice, Space",
       {[] { ToolkitDriver::PressKey(Key::Tab, true); }, [] { ToolkitDriver::PressKey(Key::Tab, true); },
        [] { ToolkitDriver::PressKey(Key::Space); }},
       MessageAnswer::Yes},
      {"N", {[] { ToolkitDriver::PressLetter('n'); }}, MessageAnswer::No},
      {"Alt+N", {[] { ToolkitDriver::PressLetter('N', true); }}, MessageAnswer::No},
      {"Alt+Y after Tab",
       {[] { ToolkitDriver::PressKey(Key::Tab); }, [] { ToolkitDriver::PressLetter('y', true); }},
       MessageAnswer::Yes},
  };
  for (const Case& c : cases) {
    Script(c.steps);
    EXPECT_EQ(AskPlayAgain(toolkit_), c.expected) << c.name;
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
  }
}

TEST_F(ToolkitTest, YesNoBoxOffersNoWayOutButItsButtons) {
  Script({
      [] { ToolkitDriver::PressKey(Key::Escape); },
      [this] { ToolkitDriver::CloseFromWindowManager(*ToolkitProbe::OpenMessageBox(toolkit_)->window); },
      [] { ToolkitDriver::PressLetter('q'); },
      [this] {
        auto box = ToolkitProbe::OpenMessageBox(toolkit_);
        ASSERT_TRUE(box.has_value());  // still open after all of that
        const Box no = box->window->ControlBox(3);
        ToolkitDriver::Click(*box->window, no.x + no.width / 2, no.y + no.height / 2);
      },
  });
  EXPECT_EQ(AskPlayAgain(toolkit_), MessageAnswer::No);
}

// Ending the program ends a box too, with its default answer, so the caller's loop can close.
TEST_F(ToolkitTest, EndingTheProgramAnswersTheBoxWithItsDefault) {
  for (const MessageAnswer default_answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    Script({[] { ToolkitDriver::EndProgram(); }});
    EXPECT_EQ(ShowMessageBox(toolkit_, kWinText, "WOW", "", MessageButtons::YesNo, default_answer), default_answer);
    EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
  }
}

TEST_F(ToolkitTest, BoxShowsItsCaptionLinesButtonsAndDefault) {
  std::optional<testing::MessageBoxInfo> seen;
  Image shot;
  Box yes;
  Box no;
  Script({[&] {
    seen = ToolkitProbe::OpenMessageBox(toolkit_);
    shot = seen->window->Snapshot();
    yes = seen->window->ControlBox(2);
    no = seen->window->ControlBox(3);
    seen->window = nullptr;  // gone once the box returns
    ToolkitDriver::PressKey(Key::Enter);
  }});
  AskPlayAgain(toolkit_);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->caption, "WOW");
  EXPECT_EQ(seen->lines,
            (std::vector<std::string>{"CONGRATULATIONS!", "You did it in  0:01:23", "", "Do you want to play again?"}));
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(seen->default_button, MessageAnswer::Yes);
  EXPECT_TRUE(seen->has_icon);
  // The named icon is drawn at the top left.
  EXPECT_EQ(PixelAt(shot, 11 + 16, 11 + 16), testing::MemoryPictureSource::ColourOf("~trophy.ICO") & 0xFFFFFF);
  // The default button carries the dark outline.
  EXPECT_EQ(PixelAt(shot, yes.x, yes.y + 5), 0x000000u);
  EXPECT_EQ(PixelAt(shot, no.x, no.y + 5), 0xFFFFFFu);
  // The access letters are underlined: below the letters one solid line under the first letter
  // only, where the bare letters' feet would leave gaps.
  for (const Box& button : {yes, no}) {
    const LowestInk ink = FindLowestInk(shot, button);
    ASSERT_EQ(ink.runs.size(), 1u) << "no underline under the label at x " << button.x;
    const auto [first, last] = ink.runs.front();
    EXPECT_LE(first - ink.left, 1) << button.x;
    EXPECT_GE(last - first + 1, 4) << button.x;
    EXPECT_LT(last - first + 1, ink.right - ink.left) << "the whole label is underlined at x " << button.x;
  }
}

TEST_F(ToolkitTest, IconChoiceAndOkBox) {
  struct Case {
    const char* icon;
    bool has_icon;
    int text_x;  // where the text starts: beside the icon or at the margin
  };
  for (const Case c : {Case{"", true, 55}, Case{"missing.ico", false, 15}}) {
    std::optional<testing::MessageBoxInfo> seen;
    Image shot;
    int text_x = 0;
    Script({[&] {
      seen = ToolkitProbe::OpenMessageBox(toolkit_);
      shot = seen->window->Snapshot();
      text_x = seen->window->ControlBox(3).x;
      ToolkitDriver::PressKey(Key::Enter);
    }});
    EXPECT_EQ(ShowMessageBox(toolkit_, "Line one|Line two", "License Agreement", c.icon, MessageButtons::Ok,
                             MessageAnswer::Ok),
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
      EXPECT_EQ(PixelAt(shot, 11 + 7, 11 + 16), 0xC0C0C0u);
    }
  }
}

TEST_F(ToolkitTest, LongLinesWrapToTheBoxWidth) {
  std::optional<testing::MessageBoxInfo> seen;
  Box client;
  Script({[&] {
    seen = ToolkitProbe::OpenMessageBox(toolkit_);
    client = seen->window->ClientBox();
    ToolkitDriver::PressKey(Key::Enter);
  }});
  std::string paragraph;
  for (int i = 0; i < 40; ++i) paragraph += "warranty ";
  ShowMessageBox(toolkit_, "Heading|" + paragraph + "|end", "License Agreement", "", MessageButtons::Ok,
                 MessageAnswer::Ok);
  ASSERT_TRUE(seen.has_value());
  ASSERT_GT(seen->lines.size(), 3u);
  EXPECT_EQ(seen->lines.front(), "Heading");
  EXPECT_EQ(seen->lines.back(), "end");
  EXPECT_LE(client.width, 500);
}

// A text far too long for the screen (a catalogue gone wrong): the box is cut to the usable area
// at the desktop's scale, with its buttons on the screen, and still answers.
TEST_F(ToolkitTest, BoxTooLargeForTheScreenIsCutToFitWithItsButtonsOnIt) {
  std::string text = "CONGRATULATIONS!|";
  for (int i = 0; i < 2000; ++i) text += "congratulations ";
  text += "|Do you want to play again?";
  struct Case {
    int scale;
    PixelSize usable;
  };
  for (const Case c : {Case{1, {640, 480}}, Case{2, {1280, 960}}, Case{1, {300, 200}}, Case{3, {1024, 768}}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << ", " << c.usable.width << "x" << c.usable.height);
    const testing::ScopedValue<ScreenFit> device_scale(toolkit_.Screen(),
                                                       {.device_scale = c.scale, .usable = c.usable});
    std::optional<testing::MessageBoxInfo> seen;
    Box system;
    Box client;
    std::vector<Box> buttons;
    Script({[&] {
      seen = ToolkitProbe::OpenMessageBox(toolkit_);
      system = seen->window->Inspect().SystemBox();
      client = seen->window->ClientBox();
      buttons = {seen->window->ControlBox(2), seen->window->ControlBox(3)};
      seen->window = nullptr;
      ToolkitDriver::PressKey(Key::Tab);
      ToolkitDriver::PressKey(Key::Enter);
    }});
    EXPECT_EQ(ShowMessageBox(toolkit_, text, "WOW", "", MessageButtons::YesNo, MessageAnswer::Yes), MessageAnswer::No);
    ASSERT_TRUE(seen.has_value());
    // Room is left for the window manager's title bar and borders.
    EXPECT_LE(system.width, c.usable.width - 8);
    EXPECT_LE(system.height, c.usable.height - 40);
    for (const Box& button : buttons) {
      EXPECT_GE(button.x, 0);
      EXPECT_LE(button.x + button.width, client.width);
      EXPECT_LE(button.y + button.height, client.height);
    }
    ASSERT_GE(seen->lines.size(), 2u);
    EXPECT_EQ(seen->lines.front(), "CONGRATULATIONS!");
    EXPECT_TRUE(seen->lines.back().ends_with("...")) << seen->lines.back();
  }
}

// The system refuses the window: here SDL, asked for one taller than it makes, on a screen whose
// size is not known, so nothing cuts the text. The box says so on standard error and answers
// neither Yes nor No, so no caller takes it for the player's word.
TEST_F(ToolkitTest, BoxThatCannotBeShownSaysSoAndAnswersNeitherYesNorNo) {
  toolkit_.Screen() = {.device_scale = 1, .usable = {}};  // a screen of unknown size
  std::string text = "CONGRATULATIONS!";
  for (int i = 0; i < 2000; ++i) text += "|line";
  ::testing::internal::CaptureStderr();
  const MessageAnswer answer = ShowMessageBox(toolkit_, text, "WOW", "", MessageButtons::YesNo, MessageAnswer::Yes);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, MessageAnswer::Failed);
  EXPECT_EQ(static_cast<int>(answer), 0);
  EXPECT_NE(said.find("tilebloom: a message box (WOW) could not be shown"), std::string::npos) << said;
  EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
}

}  // namespace
}  // namespace tilebloom::platform
