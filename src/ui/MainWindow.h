// The main window's procedure and runner: deals the first game and turns clicks into game moves.
#pragma once

#include "app/WindowRunner.h"

namespace tilebloom::game {
class Game;
}

namespace tilebloom::platform {
class ToolkitContext;
}

namespace tilebloom::ui {

// The game's window, built in `toolkit`: runs until the player closes it.
void Main(platform::ToolkitContext& toolkit);

class MainWindow final : public app::WindowRunner {
 public:
  MainWindow(platform::Window& window, game::Game& game, app::ErrorReporter& errors);

  app::StepResult SetUp() override;
  app::StepResult TearDown() override;
  app::StepResult OnAccepted() override;

 private:
  game::Game& game_;
};

}  // namespace tilebloom::ui
