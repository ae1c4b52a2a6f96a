// Connects the game to the main window, the system sound, message boxes and the game services.
#pragma once

#include "game/GameHost.h"

namespace tilebloom::platform {
class Window;
}  // namespace tilebloom::platform

namespace tilebloom::ui {

struct ProgramServices;

// Turns the game's slots into the main window's tile controls and its win into the congratulation
// box, worded by the ui in the player's language.
class WindowGameHost final : public game::GameHost {
 public:
  // The sound, the services and the context the congratulation box opens in come from `program`.
  explicit WindowGameHost(ProgramServices& program) : program_(program) {}
  // The window is built after the game (it binds to the game's latches), so it comes later.
  void Attach(platform::Window& window) { window_ = &window; }

  void SetTilePicture(int slot, std::string_view picture) override;
  void Redisplay() override;
  void Beep(int sound_code) override;
  game::BoxAnswer GameWon(std::int32_t elapsed_hundredths) override;
  std::int32_t Clock() override;
  int Random(int low, int high) override;
  void Pause(int hundredths) override;

 private:
  ProgramServices& program_;
  platform::Window* window_ = nullptr;
};

}  // namespace tilebloom::ui
