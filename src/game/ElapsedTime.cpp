// Elapsed game time and its text.
#include "game/ElapsedTime.h"

#include <algorithm>
#include <limits>

namespace tilebloom::game {

std::int32_t ElapsedHundredths(std::int32_t start, std::int32_t now) {
  std::int64_t elapsed = std::int64_t{now} - start;
  if (elapsed < 0) elapsed += kDayHundredths;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<std::int32_t>::max()));
}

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

}  // namespace tilebloom::game
