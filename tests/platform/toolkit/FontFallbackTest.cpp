// Fonts that are missing or will not open: another scalable face, or blank texts with one word why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "SampleWindows.h"
#include "ToolkitFixture.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::platform {
namespace {

namespace fs = std::filesystem;
using testing::ToolkitDriver;

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/liberation2";

// Points fontconfig at a configuration of its own that knows only the fonts in `fonts_`.
class FontFallbackTest : public ToolkitTest {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tilebloom-fonts-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "fonts");
    std::ofstream(root_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (root_ / "fonts").string()
                                        << "</dir><cachedir>" << (root_ / "cache").string()
                                        << "</cachedir></fontconfig>\n";
    if (const char* previous = std::getenv("FONTCONFIG_FILE")) previous_ = previous;
    setenv("FONTCONFIG_FILE", (root_ / "fonts.conf").c_str(), 1);
    FinishFontconfig();  // the test's context has opened no font yet: its first lookup reads the file above
  }
  void TearDown() override {
    ToolkitTest::TearDown();
    FinishFontconfig();
    if (previous_) {
      setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
    } else {
      unsetenv("FONTCONFIG_FILE");
    }
    fs::remove_all(root_);
  }
  fs::path Fonts() const { return root_ / "fonts"; }

 private:
  fs::path root_;
  std::optional<std::string> previous_;
};

TEST_F(FontFallbackTest, AFaceThatWillNotOpenGivesWayToAnotherScalableOne) {
  fs::copy_file(fs::path(kFontFolder) / "LiberationSans-Regular.ttf", Fonts() / "a.ttf");
  fs::copy_file(fs::path(kFontFolder) / "LiberationSans-Bold.ttf", Fonts() / "b.ttf");
  const FontSpec bold{.family = "Arial", .points = 8, .weight = 700};
  Font* bold_font = toolkit_.Fonts().Get(bold);
  ASSERT_NE(bold_font, nullptr);
  // Fontconfig still lists the regular face, but its file is now broken.
  std::ofstream(Fonts() / "a.ttf", std::ios::trunc) << "not a font";
  ::testing::internal::CaptureStderr();
  Font* regular_font = toolkit_.Fonts().Get({.family = "Arial", .points = 8, .weight = 400});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(regular_font, bold_font);  // the only face that opens
}

TEST_F(FontFallbackTest, WithoutAnyFontTextsStayBlankInTheirBoxesAndOneLineSaysWhy) {
  ::testing::internal::CaptureStderr();
  Window window(toolkit_, tilebloom::testing::SampleWindows::Card());
  Window again(toolkit_, tilebloom::testing::SampleWindows::Card());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // exactly one line
  EXPECT_NE(said.find("fonts-liberation2"), std::string::npos) << said;

  // The link line keeps a box, and an area over it still takes the click.
  const Box link = window.ControlBox(5);
  EXPECT_GT(link.width, 50);
  EXPECT_GT(link.height, 8);
  window.CreateRegion(100);
  window.SetMouseReporting(100, true);
  window.SetControlBox(100, link);
  window.SetHidden(100, false);
  OpenAndSettle(window);
  ToolkitDriver::Click(window, link.x + link.width / 2, link.y + link.height / 2);
  const std::vector<Event> events = Drain(window);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].number, kAccepted);
  EXPECT_EQ(events[0].control, 100);
  window.DefaultHandling({kCloseWindow, 0});
}

}  // namespace
}  // namespace tilebloom::platform
