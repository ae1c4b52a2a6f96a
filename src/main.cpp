// Tilebloom's entry: start-up, the main window, shutdown.
#include <cstdio>
#include <memory>

#include "app/ErrorReporter.h"
#include "app/SettingsFile.h"
#include "platform/services/StandardStreams.h"
#include "platform/services/SystemSound.h"
#include "platform/services/Translate.h"
#include "platform/services/UrlOpener.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/ToolkitContext.h"
#include "ui/CataloguePictureSource.h"
#include "ui/GameServices.h"
#include "ui/MainWindow.h"
#include "ui/ProgramServices.h"

int main() {
  using namespace tilebloom;

  // First of all: nothing may open a file or a connection on a missing standard descriptor.
  platform::OpenClosedStandardStreams();
  platform::StartTranslation(platform::LocaleFolderOfProgram());
  // The random source seeds itself from the date and time once, before anything deals.
  ui::SystemGameServices game_services;
  // The program's two global objects, alive from here to the end of the process.
  app::ErrorReporter errors;
  app::SettingsFile settings;
  const std::unique_ptr<platform::SoundPlayer> sound = platform::MakeDesktopSoundPlayer();
  const std::unique_ptr<platform::UrlOpener> opener = platform::MakeDesktopUrlOpener();

  {
    // Every window of the program is built in this context; it goes before the windowing layer
    // stops, and its fonts with it.
    platform::ToolkitContext toolkit;
    if (const platform::WindowingFailure failure = platform::StartWindowing(toolkit);
        failure != platform::WindowingFailure::None) {
      std::fprintf(stderr, "tilebloom: %s\n", platform::FailureText(failure));
      return 1;
    }
    ui::CataloguePictureSource pictures;
    toolkit.SetPictures(&pictures);
    errors.SetUp();
    settings.OpenSettings("tilebloom.INI");

    ui::ProgramServices program{
        .toolkit = toolkit, .errors = errors, .sound = *sound, .opener = *opener, .game = game_services};
    ui::Main(program);

    settings.CloseSettings();
    errors.TearDown();
  }
  platform::StopWindowing();
  return 0;
}
