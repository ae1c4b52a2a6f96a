// Uniform random integers from a generator seeded with the date and time.
#include "platform/services/RandomSource.h"

#include <chrono>
#include <utility>

namespace tilebloom::platform {

RandomSource::RandomSource() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(static_cast<unsigned long long>(ticks) >> 32)};
  engine_.seed(seed);
}

int RandomSource::Between(int low, int high) {
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

}  // namespace tilebloom::platform
