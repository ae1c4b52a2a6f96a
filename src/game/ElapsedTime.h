// The time a game took, and how the congratulation box writes it.
#pragma once

#include <cstdint>
#include <string>

namespace tilebloom::game {

// One day on the clock's scale, in hundredths of a second.
inline constexpr std::int32_t kDayHundredths = 8'640'000;

// Hundredths from `start` to `now`, two readings of the time-of-day clock. A reading below the start
// means the clock passed midnight, so the day it lost is added back.
std::int32_t ElapsedHundredths(std::int32_t start, std::int32_t now);

// Eight characters "H:MM:SS", hours in two positions with a space for a leading zero: the value v is
// written as the moment v - 1 hundredths after midnight, hundredths dropped (8,350 -> " 0:01:23").
// Values of 0 and below read " 0:00:00"; values beyond 99 hours read "99:59:59".
std::string ElapsedText(std::int32_t hundredths);

}  // namespace tilebloom::game
