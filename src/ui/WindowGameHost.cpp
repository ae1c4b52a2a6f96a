// Connects the game to the main window, the system sound, message boxes and the game services.
#include "ui/WindowGameHost.h"

#include "platform/services/SystemSound.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Window.h"
#include "ui/CongratulationText.h"
#include "ui/GameServices.h"
#include "ui/MainWindowDefinition.h"
#include "ui/ProgramServices.h"

namespace tilebloom::ui {

void WindowGameHost::SetTilePicture(int slot, std::string_view picture) {
  if (window_ != nullptr) window_->SetPicture(TileControl(slot), picture);
}

void WindowGameHost::Redisplay() {
  if (window_ != nullptr) window_->Redisplay();
}

void WindowGameHost::Beep(int sound_code) { program_.sound.Beep(static_cast<std::uint32_t>(sound_code)); }

game::BoxAnswer WindowGameHost::GameWon(std::int32_t elapsed_hundredths) {
  // The box has no way out but its two buttons.
  const platform::MessageAnswer answer =
      platform::ShowMessageBox(program_.toolkit, CongratulationText(elapsed_hundredths), kWinCaption, kWinIcon,
                               platform::MessageButtons::YesNo, platform::MessageAnswer::Yes);
  // A box that could not be shown (Failed) was answered by nobody: no new game on its own.
  return answer == platform::MessageAnswer::Yes ? game::BoxAnswer::Yes : game::BoxAnswer::No;
}

std::int32_t WindowGameHost::Clock() { return program_.game.Clock(); }

int WindowGameHost::Random(int low, int high) { return program_.game.Random(low, high); }

void WindowGameHost::Pause(int hundredths) { program_.game.Pause(hundredths); }

}  // namespace tilebloom::ui
