// Connects the game to the main window, the system sound, message boxes and the game services.
#include "ui/WindowGameHost.h"

#include <string>

#include "game/Game.h"
#include "platform/services/SystemSound.h"
#include "platform/services/Translate.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Window.h"
#include "ui/GameServices.h"

namespace tilebloom::ui {
namespace {

// The game writes its congratulation in English; the player reads it in their own language,
// with the elapsed time as the game wrote it. Any other text passes unchanged.
std::string InPlayersLanguage(std::string_view text) {
  if (text.size() < game::kWinTextStart.size() + game::kWinTextEnd.size() || !text.starts_with(game::kWinTextStart) ||
      !text.ends_with(game::kWinTextEnd)) {
    return std::string(text);
  }
  const std::string_view time =
      text.substr(game::kWinTextStart.size(), text.size() - game::kWinTextStart.size() - game::kWinTextEnd.size());
  // TRANSLATORS: "|" starts a new line; %s is the time taken, as " 0:01:23".
  std::string translated = platform::Tr("CONGRATULATIONS!|You did it in %s||Do you want to play again?");
  const std::size_t slot = translated.find("%s");
  if (slot == std::string::npos) return std::string(text);
  return translated.replace(slot, 2, time);
}

}  // namespace

void WindowGameHost::SetPicture(int control, std::string_view picture) {
  if (window_ != nullptr) window_->SetPicture(control, picture);
}

void WindowGameHost::Redisplay() {
  if (window_ != nullptr) window_->Redisplay();
}

void WindowGameHost::Beep(int sound_code) { platform::MessageBeep(static_cast<std::uint32_t>(sound_code)); }

game::BoxAnswer WindowGameHost::ShowMessageBox(std::string_view text, std::string_view caption, std::string_view icon,
                                               game::BoxButtons buttons, game::BoxAnswer default_button) {
  const auto platform_buttons =
      buttons == game::BoxButtons::YesNo ? platform::MessageButtons::YesNo : platform::MessageButtons::Ok;
  // Both sides number the answers alike.
  const platform::MessageAnswer answer = platform::ShowMessageBox(
      InPlayersLanguage(text), caption, icon, platform_buttons, static_cast<platform::MessageAnswer>(default_button));
  return static_cast<game::BoxAnswer>(answer);
}

std::int32_t WindowGameHost::Clock() { return CurrentGameServices().Clock(); }

int WindowGameHost::Random(int low, int high) { return CurrentGameServices().Random(low, high); }

void WindowGameHost::Pause(int hundredths) { CurrentGameServices().Pause(hundredths); }

}  // namespace tilebloom::ui
