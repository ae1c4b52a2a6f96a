// The main window's procedure and runner: deals the first game and turns clicks into game moves.
#include "ui/MainWindow.h"

#include <memory>

#include "game/Game.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/ProgramScale.h"
#include "platform/toolkit/Window.h"
#include "ui/AboutWindow.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MainWindowDefinition.h"
#include "ui/MakerDetails.h"
#include "ui/ProgramServices.h"
#include "ui/WindowGameHost.h"

namespace tilebloom::ui {

void Main(ProgramServices& program) {
  platform::ToolkitContext& toolkit = program.toolkit;
  // Every window at one scale: the largest at which the main window, About and the licence box,
  // the tallest of the message boxes, all fit the screen.
  platform::FitProgramScale(toolkit, MainWindowDefinition());
  platform::FitProgramScale(toolkit, AboutWindowDefinition());
  platform::FitProgramScale(toolkit, kLicenseText, "", platform::MessageButtons::Ok);
  WindowGameHost host(program);
  game::Game game(host);  // the Board starts cleared
  platform::Window window(toolkit, MainWindowDefinition(), game.TileLatches());
  host.Attach(window);
  auto runner = std::make_unique<MainWindow>(window, game, program);
  runner->RunWindow();
  runner.reset();
}

MainWindow::MainWindow(platform::Window& window, game::Game& game, ProgramServices& program)
    : WindowRunner(window, program.errors), game_(game), program_(program) {}

app::StepResult MainWindow::SetUp() {
  if (const app::StepResult result = SetUpSequence("Main"); result != app::kGoOn) return result;
  // Toolkit windows reach the screen a whole frame at a time: there is no drawing mode to switch on.
  // The first deal's redisplay brings the window on the screen.
  game_.ChooseTileSet(1);
  return app::kGoOn;
}

app::StepResult MainWindow::TearDown() { return TearDownSequence(); }

app::StepResult MainWindow::OnAccepted() {
  const app::StepResult result = WindowRunner::OnAccepted();
  const int control = CurrentEvent().control;
  if (const auto set = TileSetOfButton(control)) {
    game_.ChooseTileSet(*set);
  } else if (control == kAboutButton) {
    AboutWindow(program_);
    Refresh(0);
  } else if (IsTile(control)) {
    game_.TurnTile(SlotOfTile(control));
  }
  return result;
}

}  // namespace tilebloom::ui
