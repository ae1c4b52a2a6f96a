// Every translated label fits its control at the classic scale (96 dpi), measured with the
// toolkit's own fonts, and the translations keep what the program relies on: line breaks, the
// time's place, one access key per button.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "LanguageFixture.h"
#include "TextLines.h"
#include "platform/services/Translate.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/ToolkitContext.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/CongratulationText.h"
#include "ui/MainWindowDefinition.h"
#include "ui/WindowGameHost.h"

namespace tilebloom::ui {
namespace {

using platform::Tr;
using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;
using tilebloom::testing::SplitAtBars;

// A label sits inside the button's focus mark, which the painter draws three pixels in.
constexpr int kLabelInset = 3;

std::string WithoutAccessMark(std::string label) {
  label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
  return label;
}

int Width(platform::FontCache& fonts, const platform::FontSpec& font, std::string_view text) {
  platform::Font* face = fonts.Get(font);
  return face != nullptr ? face->TextWidth(text) : 1 << 20;
}

void ExpectFits(platform::FontCache& fonts, const platform::FontSpec& font, const std::string& label,
                const platform::Box& box, const char* language) {
  const int width = Width(fonts, font, WithoutAccessMark(label));
  EXPECT_LE(width, box.width - 2 * kLabelInset)
      << language << ": \"" << label << "\" is " << width << " px wide in a " << box.width << " px button";
}

class LabelsFit : public LanguageTest {
 protected:
  static void SetLanguage(const char* language) {
    setenv("LANGUAGE", language, 1);
    StartTranslation();
  }
  void TearDown() override {
    unsetenv("LANGUAGE");
    LanguageTest::TearDown();
  }
};

// The windows' texts are the English keys while no language has been chosen; each row of the
// table then looks its translation up.
TEST_F(LabelsFit, EveryLanguageAtTheClassicScale) {
  ASSERT_EQ(toolkit_.Fonts().Dpi(), 96) << "the classic scale";
  const platform::WindowDef& main_def = MainWindowDefinition();
  const platform::WindowDef& about_def = AboutWindowDefinition();
  std::array<std::uint8_t, 16> latches{};
  platform::Window main(toolkit_, main_def, latches);
  platform::Window about(toolkit_, about_def);
  const platform::Box main_client = main.ClientBox();
  const platform::Box license_box = about.ControlBox(kLicenseButton);
  const std::string& license = about_def.controls[kLicenseButton - 1].text;
  ASSERT_EQ(license, "License");
  std::vector<std::string> tooltips;
  for (const platform::ControlDef& control : main_def.controls) {
    if (!control.tooltip.empty()) tooltips.push_back(control.tooltip);
  }
  tooltips.push_back(about_def.controls[kReturnButton - 1].tooltip);
  ASSERT_EQ(tooltips.size(), 9u);
  const std::string win_key = "CONGRATULATIONS!|You did it in %s||Do you want to play again?";
  const std::string win_time = "23:59:59";  // the widest time a game shows, after 8,640,000 hundredths

  const std::vector<std::string> languages = Languages();
  ASSERT_GE(languages.size(), 6u);
  for (const std::string& name : languages) {
    const char* language = name.c_str();
    SetLanguage(language);
    ASSERT_NE(std::string(Tr(license.c_str())), license) << language << " has no catalogue";

    ExpectFits(toolkit_.Fonts(), about_def.font, Tr(license.c_str()), license_box, language);

    // Tooltips: shorter than the main window is wide, so one never reaches past a screen
    // that holds the window; the English keys' trailing blank is kept.
    for (const std::string& tooltip : tooltips) {
      const std::string shown = Tr(tooltip.c_str());
      EXPECT_LE(Width(toolkit_.Fonts(), main_def.font, shown) + 6, main_client.width) << language << ": " << shown;
      EXPECT_EQ(shown.ends_with(' '), tooltip.ends_with(' ')) << language << ": \"" << shown << "\"";
    }

    // The congratulation: as many lines as in English, the time once, no line long enough to wrap.
    const std::string win = Tr(win_key.c_str());
    EXPECT_EQ(std::count(win.begin(), win.end(), '|'), 3) << language;
    ASSERT_NE(win.find("%s"), std::string::npos) << language;
    // One space between the words and the time, also below ten hours, where English has two.
    for (const auto& [elapsed, time] : {std::pair{3'599'901, "9:59:59"}, std::pair{3'600'001, "10:00:00"}}) {
      std::string with_time = win;
      EXPECT_EQ(CongratulationText(elapsed), with_time.replace(win.find("%s"), 2, time)) << language;
    }
    std::vector<std::string> expected = SplitAtBars(win);
    for (std::string& line : expected) {
      if (const std::size_t slot = line.find("%s"); slot != std::string::npos) line.replace(slot, 2, win_time);
    }

    // Yes and No: each one access key, on different letters, and both labels inside their buttons.
    const std::string yes = Tr("&Yes");
    const std::string no = Tr("&No");
    for (const std::string& label : {yes, no}) {
      EXPECT_EQ(std::count(label.begin(), label.end(), '&'), 1) << language << ": " << label;
      EXPECT_EQ(label.front(), '&') << language << ": " << label;
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(label[1]))) << language << ": " << label;
    }
    EXPECT_NE(std::tolower(static_cast<unsigned char>(yes[1])), std::tolower(static_cast<unsigned char>(no[1])))
        << language;

    Script({[&] {
      const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
      ASSERT_TRUE(box.has_value());
      EXPECT_EQ(box->lines, expected) << language << ": a line of the congratulation wrapped";
      ASSERT_EQ(box->buttons, (std::vector<std::string>{yes, no}));
      const platform::FontSpec box_font = platform::WindowDef{}.font;
      ExpectFits(toolkit_.Fonts(), box_font, yes, box->window->ControlBox(2), language);
      ExpectFits(toolkit_.Fonts(), box_font, no, box->window->ControlBox(3), language);
      ToolkitDriver::PressKey(Key::Enter);
    }});
    WindowGameHost host(program_);
    host.GameWon(8'640'000);
  }
}

}  // namespace
}  // namespace tilebloom::ui
