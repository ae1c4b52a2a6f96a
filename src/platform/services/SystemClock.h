// The time of day on the game's clock scale, and a pause that midnight cannot stretch.
#pragma once

#include <cstdint>

namespace tilebloom::platform {

class SystemClock {
 public:
  // Hundredths of a second since local midnight, plus one: 00:00:00.00 reads 1, 23:59:59.99 reads 8,640,000.
  static std::int32_t Now();

  // Sleeps until this many hundredths of a second have passed on a monotonic clock, so a change of
  // day or of the wall clock cannot shorten or stretch it.
  static void Pause(int hundredths);
};

}  // namespace tilebloom::platform
