// Connects the game to the main window, the system sound, message boxes and the game services.
#include "ui/WindowGameHost.h"

#include "platform/MessageBox.h"
#include "platform/SystemSound.h"
#include "platform/Window.h"
#include "ui/GameServices.h"

namespace tilebloom::ui {

void WindowGameHost::SetPicture(int control, std::string_view picture) {
  if (window_ != nullptr) window_->SetPicture(control, picture);
}

void WindowGameHost::Redisplay() {
  if (window_ != nullptr) window_->Redisplay();
}

void WindowGameHost::Beep(int sound_code) {
  platform::MessageBeep(static_cast<std::uint32_t>(sound_code));
}

game::BoxAnswer WindowGameHost::ShowMessageBox(std::string_view text, std::string_view caption,
                                               std::string_view icon, game::BoxButtons buttons,
                                               game::BoxAnswer default_button) {
  const auto platform_buttons = buttons == game::BoxButtons::YesNo ? platform::MessageButtons::YesNo
                                                                   : platform::MessageButtons::Ok;
  // Both sides number the answers alike.
  const platform::MessageAnswer answer = platform::ShowMessageBox(
      text, caption, icon, platform_buttons, static_cast<platform::MessageAnswer>(default_button));
  return static_cast<game::BoxAnswer>(answer);
}

std::int32_t WindowGameHost::Clock() { return CurrentGameServices().Clock(); }

int WindowGameHost::Random(int low, int high) { return CurrentGameServices().Random(low, high); }

void WindowGameHost::Pause(int hundredths) { CurrentGameServices().Pause(hundredths); }

}  // namespace tilebloom::ui
