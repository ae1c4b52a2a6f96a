// The License button: the information sound, then the licence box; the About window stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AboutFixture.h"
#include "TextLines.h"
#include "platform/services/SystemSound.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "ui/AboutWindow.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MakerDetails.h"

namespace tilebloom::ui {
namespace {

using platform::testing::Key;
using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;
using tilebloom::testing::SplitAtBars;

TEST(LicenseText, NineteenLinesInItsBlocks) {
  EXPECT_EQ(std::count(kLicenseText.begin(), kLicenseText.end(), '|'), 18);
  const std::vector<std::string> lines = SplitAtBars(kLicenseText);
  ASSERT_EQ(lines.size(), 19u);
  // Three empty lines part the blocks: after the opening, after what one may and may not do,
  // and after the warranty.
  std::vector<std::size_t> empty;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) empty.push_back(i);
  }
  EXPECT_EQ(empty, (std::vector<std::size_t>{2, 9, 12}));
  EXPECT_EQ(lines[0].find(' '), std::string::npos) << "a one-word heading";
  EXPECT_NE(lines[1].find(kMakerName), std::string::npos);
  // The warranty is one long line the box wraps.
  EXPECT_GT(lines[11].size(), 300u);
  EXPECT_NE(lines[13].find("2026"), std::string::npos);
  EXPECT_NE(lines[13].find(kMakerName), std::string::npos);
  EXPECT_EQ(lines[14], kPostalLine);
  EXPECT_EQ(lines[15], kPhoneLine);
  EXPECT_EQ(lines[16], kWebLink);
  EXPECT_EQ(lines[17], " " + std::string(kMailAddress));
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The box says in short what the LICENSE file says in full: the same holder and year, and a
// disclaimer that leaves out none of the file's terms.
TEST(LicenseText, AgreesWithTheLicenseFile) {
  std::ifstream file(TILEBLOOM_LICENSE_FILE);
  ASSERT_TRUE(file.is_open());
  std::stringstream content;
  content << file.rdbuf();
  std::string full = Lower(content.str());
  for (char& c : full) c = c == '\n' ? ' ' : c;
  const std::string box = Lower(std::string(kLicenseText));
  for (const char* holder : {"copyright (c) 2026", "the tilebloom authors"}) {
    EXPECT_NE(full.find(holder), std::string::npos) << holder;
    EXPECT_NE(box.find(holder), std::string::npos) << holder;
  }
  const char* const terms[] = {
      "\"as is\"",
      "merchantability",
      "fitness for a particular purpose",
      "direct",
      "indirect",
      "incidental",
      "special",
      "exemplary",
      "consequential",
      "procurement of substitute goods",
      "business interruption",
      "negligence",
      "even if advised of the possibility of such damage",
  };
  for (const char* term : terms) {
    EXPECT_NE(full.find(term), std::string::npos) << term;
    EXPECT_NE(box.find(term), std::string::npos) << term << " is in LICENSE but not in the box";
  }
  // The third condition: the authors' names do not promote derived works.
  EXPECT_NE(full.find("promote"), std::string::npos);
  EXPECT_NE(box.find("promote"), std::string::npos);
}

using AboutLicense = AboutTest;

TEST_F(AboutLicense, SoundFirstThenTheBoxThenTheWindowStaysOpen) {
  platform::Window* about = nullptr;
  Script({[&] {
            about = &Top();
            auto [x, y] = Centre(*about, kLicenseButton);
            ToolkitDriver::Click(*about, x, y);
          },
          [&] {
            const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
            ASSERT_TRUE(box.has_value());
            ASSERT_EQ(sounds_.played.size(), 1u);
            EXPECT_EQ(sounds_.played[0].code, platform::kSoundInformation);
            EXPECT_FALSE(sounds_.played[0].box_open) << "the sound plays before the box shows";

            EXPECT_EQ(box->caption, "License Agreement");
            EXPECT_TRUE(box->has_icon);
            EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
            EXPECT_EQ(box->default_button, platform::MessageAnswer::Ok);
            EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), box->window);
            EXPECT_FALSE(about->Inspect().IsEnabled()) << "About takes no input under the box";

            // Every line of the text shows as a line of its own, except the warranty, which
            // wraps into three lines or more that read as the original when joined again.
            const std::vector<std::string> source = SplitAtBars(kLicenseText);
            constexpr std::size_t kWarranty = 11;
            const std::size_t extra = box->lines.size() - source.size();
            ASSERT_GE(box->lines.size(), source.size() + 2);
            for (std::size_t i = 0; i < kWarranty; ++i) EXPECT_EQ(box->lines[i], source[i]);
            std::string warranty = box->lines[kWarranty];
            for (std::size_t i = 1; i <= extra; ++i) warranty += " " + box->lines[kWarranty + i];
            EXPECT_EQ(warranty, source[kWarranty]);
            for (std::size_t i = kWarranty + 1; i < source.size(); ++i) {
              EXPECT_EQ(box->lines[i + extra], source[i]) << "line " << i << " was wrapped";
            }

            // A click on a link under the box reaches nothing.
            auto [x, y] = Centre(*about, kMailLine);
            ToolkitDriver::Click(*about, x, y);
            ToolkitDriver::PressKey(Key::Escape);  // no Cancel: Escape does not end the box
          },
          [&] {
            ASSERT_TRUE(ToolkitProbe::OpenMessageBox(toolkit_).has_value()) << "Escape ended the box";
            ToolkitDriver::PressKey(Key::Enter);  // OK is the default button
          },
          [&] {
            EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
            EXPECT_EQ(&Top(), about) << "About stays open after OK";
            EXPECT_TRUE(about->Inspect().IsEnabled());
            EXPECT_TRUE(opener_.opened.empty());
            // A second press: the sound again, then the box again.
            auto [x, y] = Centre(*about, kLicenseButton);
            ToolkitDriver::Click(*about, x, y);
          },
          [&] {
            ASSERT_TRUE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
            ASSERT_EQ(sounds_.played.size(), 2u);
            EXPECT_FALSE(sounds_.played[1].box_open);
            const auto box = ToolkitProbe::OpenMessageBox(toolkit_);
            auto [x, y] = Centre(*box->window, 2);  // the OK button
            ToolkitDriver::Click(*box->window, x, y);
          },
          [&] {
            EXPECT_EQ(&Top(), about);
            ToolkitDriver::PressKey(Key::Escape);
          }});
  AboutWindow(program_);
  EXPECT_EQ(sounds_.played.size(), 2u);
  EXPECT_TRUE(opener_.opened.empty());
}

// Enter presses License while it has the focus, and the Return button otherwise.
TEST_F(AboutLicense, EnterPressesLicenseWhenItHasTheFocus) {
  Script({[&] {
            EXPECT_EQ(Top().Inspect().Focused(), 1) << "the first field has the focus";
            ToolkitDriver::PressKey(Key::Tab);
          },
          [&] {
            EXPECT_EQ(Top().Inspect().Focused(), kLicenseButton);
            ToolkitDriver::PressKey(Key::Enter);
          },
          [&] {
            ASSERT_TRUE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
            ToolkitDriver::PressKey(Key::Enter);
          },
          [&] {
            EXPECT_FALSE(ToolkitProbe::OpenMessageBox(toolkit_).has_value());
            ToolkitDriver::PressKey(Key::Tab);  // on to Return
          },
          [&] {
            EXPECT_EQ(Top().Inspect().Focused(), kReturnButton);
            ToolkitDriver::PressKey(Key::Enter);
          }});
  AboutWindow(program_);
  EXPECT_EQ(sounds_.played.size(), 1u);
}

}  // namespace
}  // namespace tilebloom::ui
