// Tilebloom's entry: start-up, the main window, shutdown.
#include <cstdio>
#include <cstdlib>

#include "app/ErrorReporter.h"
#include "app/Globals.h"
#include "app/SettingsFile.h"
#include "platform/Toolkit.h"
#include "ui/CataloguePictureSource.h"
#include "ui/GameServices.h"
#include "ui/MainWindow.h"

namespace {

// True when the environment names a display or a video driver. Without one the video layer would
// fall back to an invisible off-screen driver and the game would wait for input that never comes.
bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

}  // namespace

int main() {
  using namespace tilebloom;

  // The random source seeds itself from the date and time once, before anything deals.
  ui::CurrentGameServices();
  app::ErrorReporter& errors = app::GlobalErrorReporter();
  app::SettingsFile& settings = app::GlobalSettingsFile();

  if (!DisplayNamed() || !platform::StartWindowing()) {
    std::fputs("tilebloom: cannot open a display; Tilebloom needs a graphical desktop.\n", stderr);
    return 1;
  }
  ui::CataloguePictureSource pictures;
  platform::SetPictureSource(&pictures);
  errors.SetUp();
  settings.OpenSettings("tilebloom.INI");

  ui::Main();

  settings.CloseSettings();
  errors.TearDown();
  platform::SetPictureSource(nullptr);
  platform::StopWindowing();
  return 0;
}
