// The texts the player meets, in the language the environment asks for: run once with a German
// locale, once with LANG=C and once with a language that has no catalogue (then English).
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "TextLines.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "ui/AboutWindow.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/CongratulationText.h"
#include "ui/MainWindowDefinition.h"
#include "ui/WindowGameHost.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

struct Expected {
  std::vector<std::string> win_lines;  // for a game of 83.5 seconds
  std::string ten_hours_line;          // the time's line for a game of exactly ten hours
  std::vector<std::string> win_buttons;
  std::string colour_tooltip;
  std::string license_button;
  std::string license_caption;
};

// English is today's text, byte for byte.
const Expected kEnglish{
    {"CONGRATULATIONS!", "You did it in  0:01:23", "", "Do you want to play again?"},
    "You did it in 10:00:00",
    {"&Yes", "&No"},
    "Color Tiles",
    "License",
    "License Agreement",
};
const Expected kGerman{
    {"HERZLICHEN GLÜCKWUNSCH!", "Du hast es in 0:01:23 geschafft!", "", "Möchtest du noch einmal spielen?"},
    "Du hast es in 10:00:00 geschafft!",
    {"&Ja", "&Nein"},
    "Farbkärtchen",
    "Lizenz",
    "Lizenzvereinbarung",
};

class ShownLanguage : public LanguageTest {
 protected:
  static void SetUpTestSuite() {
    LanguageTest::SetUpTestSuite();
    StartTranslation();
  }
  static const Expected& Want() {
    const char* language = std::getenv("TILEBLOOM_EXPECTED_LANGUAGE");
    if (language != nullptr && std::string(language) == "de") return kGerman;
    return kEnglish;
  }
};

// Only the language of messages follows the environment: numbers, times and the character set
// stay those of the C locale, so the time in the box and the settings file read the same in
// every language.
TEST_F(ShownLanguage, OnlyTheLanguageOfMessagesFollowsTheEnvironment) {
  const char* lang = std::getenv("LANG");
  ASSERT_NE(lang, nullptr);
  EXPECT_EQ(std::string(std::setlocale(LC_MESSAGES, nullptr)), lang);
  for (const int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY}) {
    EXPECT_EQ(std::string(std::setlocale(category, nullptr)), "C") << "category " << category;
  }
  std::array<char, 16> number{};
  std::snprintf(number.data(), number.size(), "%.1f", 1.5);
  EXPECT_EQ(std::string(number.data()), "1.5");
}

TEST_F(ShownLanguage, CongratulationBoxWithItsTimeAndButtons) {
  WindowGameHost host(program_);
  Script({[this] {
    const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, "WOW") << "the caption stays as it is";
    EXPECT_EQ(box->lines, Want().win_lines);
    EXPECT_EQ(box->buttons, Want().win_buttons);
    EXPECT_TRUE(box->has_icon);
    ToolkitDriver::PressKey(Key::Enter);
  }});
  EXPECT_EQ(host.GameWon(8'350), game::BoxAnswer::Yes);
}

// English puts two spaces before a time below ten hours and one before ten hours or more; a
// translation always puts one.
TEST_F(ShownLanguage, OneSpaceBeforeTheTimeInATranslation) {
  EXPECT_EQ(tilebloom::testing::SplitAtBars(CongratulationText(8'350)), Want().win_lines);
  EXPECT_EQ(tilebloom::testing::SplitAtBars(CongratulationText(3'600'001))[1], Want().ten_hours_line);
}

// The access key follows the label: the first letter of the translated Yes answers Yes.
TEST_F(ShownLanguage, TheYesButtonsAccessKeyIsItsTranslatedLetter) {
  WindowGameHost host(program_);
  const char yes_key = static_cast<char>(std::tolower(static_cast<unsigned char>(Want().win_buttons[0][1])));
  Script({[yes_key] { ToolkitDriver::PressLetter(yes_key); }});
  EXPECT_EQ(host.GameWon(6'000), game::BoxAnswer::Yes);
}

TEST_F(ShownLanguage, TooltipOfASetButton) {
  std::array<std::uint8_t, 16> latches{};
  platform::Window main(toolkit_, MainWindowDefinition(), latches);
  main.Open();
  main.Redisplay();
  const platform::Box box = main.ControlBox(3);
  ToolkitDriver::MouseMove(main, box.x + box.width / 2, box.y + box.height / 2);
  ToolkitDriver::Pump(toolkit_);
  ToolkitDriver::AdvanceClock(toolkit_, 1000);
  ToolkitDriver::Pump(toolkit_);
  EXPECT_EQ(main.Inspect().Tooltip(), Want().colour_tooltip);
  ToolkitDriver::MouseLeave(main);
  ToolkitDriver::Pump(toolkit_);
}

TEST_F(ShownLanguage, LicenseButtonAndTheLicenceBoxCaption) {
  EXPECT_EQ(AboutWindowDefinition().controls[kLicenseButton - 1].text, Want().license_button);
  Script({[this] { ClickCentre(Top(), kLicenseButton); },
          [this] {
            const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->caption, Want().license_caption);
            EXPECT_EQ(box->lines.front(), "LICENSE") << "the licence text stays in English";
            EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
            ToolkitDriver::PressKey(Key::Enter);
          },
          [] { ToolkitDriver::PressKey(Key::Escape); }});
  AboutWindow(program_);
}

}  // namespace
}  // namespace tilebloom::ui
