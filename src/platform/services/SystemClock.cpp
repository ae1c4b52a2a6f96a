// The time of day from the local wall clock; pauses on the monotonic clock.
#include "platform/services/SystemClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace tilebloom::platform {

std::int32_t SystemClock::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(seconds);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count() / 10;
  // to_time_t may round rather than truncate
  const int hundredths = elapsed < 0 || elapsed > 99 ? 0 : static_cast<int>(elapsed);
  // A leap second reads as second 59 so the value stays on the scale.
  const int second_of_minute = local.tm_sec > 59 ? 59 : local.tm_sec;
  const int second_of_day = (local.tm_hour * 60 + local.tm_min) * 60 + second_of_minute;
  return second_of_day * 100 + hundredths + 1;
}

void SystemClock::Pause(int hundredths) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(10LL * hundredths);
  while (std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_until(deadline);
}

}  // namespace tilebloom::platform
