// The language tests' shared pieces.
#include "LanguageFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "InputScript.h"
#include "app/ErrorReporter.h"
#include "app/Globals.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/services/Translate.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/testing/ToolkitProbe.h"
#include "ui/CataloguePictureSource.h"

namespace tilebloom::ui {

using platform::testing::ToolkitDriver;
using platform::testing::ToolkitProbe;

namespace {

CataloguePictureSource& Pictures() {
  static CataloguePictureSource source;
  return source;
}

// Stops the windowing layer once all tests have run, so leak checks see a clean exit.
class WindowingEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    platform::SetPictureSource(nullptr);
    platform::StopWindowing();
    app::GlobalErrorReporter().TearDown();
  }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new WindowingEnvironment);

}  // namespace

void LanguageTest::SetUpTestSuite() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(platform::StartWindowing());
  platform::SetPictureSource(&Pictures());
  ToolkitDriver::UseFakeClock(true);
  app::GlobalErrorReporter().SetUp();
}

void LanguageTest::SetUp() { platform::SetSoundPlayer(&sounds_); }

void LanguageTest::TearDown() {
  ToolkitDriver::SetIdleHook(nullptr);
  ToolkitDriver::Pump();
  platform::SetSoundPlayer(nullptr);
}

void LanguageTest::StartTranslation() {
  platform::StartTranslation(platform::LocaleFolderFor(TILEBLOOM_PROGRAM));
}

void LanguageTest::Script(std::vector<std::function<void()>> steps) {
  tilebloom::testing::RunScript(std::move(steps));
}

platform::Window& LanguageTest::Top() {
  platform::Window* top = ToolkitProbe::TopWindow();
  if (top == nullptr) throw std::runtime_error("no window is open");
  return *top;
}

void LanguageTest::ClickCentre(const platform::Window& window, int control) {
  const platform::Box box = window.ControlBox(control);
  ToolkitDriver::Click(window, box.x + box.width / 2, box.y + box.height / 2);
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    lines.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return lines;
    start = bar + 1;
  }
}

}  // namespace tilebloom::ui
