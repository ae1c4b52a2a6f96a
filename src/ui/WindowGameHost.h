// Connects the game to the main window, the system sound, message boxes and the game services.
#pragma once

#include "game/GameHost.h"

namespace tilebloom::platform {
class Window;
}

namespace tilebloom::ui {

class WindowGameHost final : public game::GameHost {
 public:
  // The window is built after the game (it binds to the game's latches), so it comes later.
  void Attach(platform::Window& window) { window_ = &window; }

  void SetPicture(int control, std::string_view picture) override;
  void Redisplay() override;
  void Beep(int sound_code) override;
  game::BoxAnswer ShowMessageBox(std::string_view text, std::string_view caption, std::string_view icon,
                                 game::BoxButtons buttons, game::BoxAnswer default_button) override;
  std::int32_t Clock() override;
  int Random(int low, int high) override;
  void Pause(int hundredths) override;

 private:
  platform::Window* window_ = nullptr;
};

}  // namespace tilebloom::ui
