// The main window's procedure and runner: deals the first game and turns clicks into game moves.
#pragma once

#include "app/WindowRunner.h"

namespace tilebloom::game {
class Game;
}

namespace tilebloom::ui {

struct ProgramServices;

// The game's window: runs until the player closes it.
void Main(ProgramServices& program);

class MainWindow final : public app::WindowRunner {
 public:
  MainWindow(platform::Window& window, game::Game& game, ProgramServices& program);

  app::StepResult SetUp() override;
  app::StepResult TearDown() override;
  app::StepResult OnAccepted() override;

 private:
  game::Game& game_;
  ProgramServices& program_;
};

}  // namespace tilebloom::ui
