// The fixture's shared pieces.
#include "AboutFixture.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "InputScript.h"
#include "app/ErrorReporter.h"
#include "app/Globals.h"
#include "platform/toolkit/Toolkit.h"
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

void RecordingSoundPlayer::Beep(std::uint32_t code) {
  played.push_back({code, ToolkitProbe::OpenMessageBox().has_value()});
}

void AboutTest::SetUpTestSuite() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(platform::StartWindowing());
  platform::SetPictureSource(&Pictures());
  ToolkitDriver::UseFakeClock(true);
  app::GlobalErrorReporter().SetUp();
}

void AboutTest::SetUp() {
  platform::SetUrlOpener(&opener_);
  platform::SetSoundPlayer(&sounds_);
}

void AboutTest::TearDown() {
  tilebloom::testing::EndScript();
  ToolkitDriver::Pump();  // leftovers of one test must not reach the next
  platform::SetUrlOpener(nullptr);
  platform::SetSoundPlayer(nullptr);
}

void AboutTest::Script(std::vector<std::function<void()>> steps) { tilebloom::testing::RunScript(std::move(steps)); }

platform::Window& AboutTest::Top() {
  platform::Window* top = ToolkitProbe::TopWindow();
  // Thrown through the loop that waits, so the test fails instead of the whole suite.
  if (top == nullptr) throw std::runtime_error("no window is open");
  return *top;
}

std::pair<int, int> AboutTest::Centre(const platform::Window& window, int control) {
  const platform::Box box = window.ControlBox(control);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace tilebloom::ui
