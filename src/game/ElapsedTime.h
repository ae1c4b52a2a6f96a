// The time a game took.
#pragma once

#include <cstdint>

namespace tilebloom::game {

// One day on the clock's scale, in hundredths of a second.
inline constexpr std::int32_t kDayHundredths = 8'640'000;

// Hundredths from `start` to `now`, two readings of the time-of-day clock. A reading below the start
// means the clock passed midnight, so the day it lost is added back.
std::int32_t ElapsedHundredths(std::int32_t start, std::int32_t now);

}  // namespace tilebloom::game
