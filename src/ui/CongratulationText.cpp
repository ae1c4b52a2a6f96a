// The congratulation box's words and the time in them, in the player's language.
#include "ui/CongratulationText.h"

#include <algorithm>

#include "platform/services/Translate.h"

namespace tilebloom::ui {
namespace {

// The English text and the key of its translations; the Tr call below spells it alike, for
// xgettext reads the key there.
constexpr std::string_view kCongratulation = "CONGRATULATIONS!|You did it in %s||Do you want to play again?";

}  // namespace

std::string ElapsedText(std::int32_t hundredths) {
  // The clock's scale starts at 1, so v stands for the moment v - 1 after midnight.
  constexpr std::int64_t kLargest = 100LL * 360'000;  // 100:00:00.00 on that scale
  const std::int64_t moment = std::clamp<std::int64_t>(std::int64_t{hundredths} - 1, 0, kLargest - 1);
  const int seconds_total = static_cast<int>(moment / 100);
  const int hours = seconds_total / 3600;
  const int minutes = seconds_total / 60 % 60;
  const int seconds = seconds_total % 60;

  std::string text(8, ' ');
  if (hours >= 10) text[0] = static_cast<char>('0' + hours / 10);
  text[1] = static_cast<char>('0' + hours % 10);
  text[2] = ':';
  text[3] = static_cast<char>('0' + minutes / 10);
  text[4] = static_cast<char>('0' + minutes % 10);
  text[5] = ':';
  text[6] = static_cast<char>('0' + seconds / 10);
  text[7] = static_cast<char>('0' + seconds % 10);
  return text;
}

std::string CongratulationText(std::int32_t elapsed_hundredths) {
  // TRANSLATORS: "|" starts a new line; %s is the time taken, as "0:01:23" or "10:00:00".
  std::string text = platform::Tr("CONGRATULATIONS!|You did it in %s||Do you want to play again?");
  // A translation without the time would hide it; the English text shows it.
  if (text.find("%s") == std::string::npos) text = kCongratulation;
  // The English words end in a space and, below ten hours, the time begins with one, the blank of its
  // tens: hence English's two spaces. A translation writes its one space itself, so the blank goes.
  std::string time = ElapsedText(elapsed_hundredths);
  if (text != kCongratulation && time.front() == ' ') time.erase(0, 1);
  return text.replace(text.find("%s"), 2, time);
}

}  // namespace tilebloom::ui
