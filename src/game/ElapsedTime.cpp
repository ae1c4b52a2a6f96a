// Elapsed game time.
#include "game/ElapsedTime.h"

#include <algorithm>
#include <limits>

namespace tilebloom::game {

std::int32_t ElapsedHundredths(std::int32_t start, std::int32_t now) {
  std::int64_t elapsed = std::int64_t{now} - start;
  // E.g. start 8,639,900 and now 100 give -8,639,800, plus 8,640,000 makes 200, two seconds.
  if (elapsed < 0) elapsed += kDayHundredths;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tilebloom::game
