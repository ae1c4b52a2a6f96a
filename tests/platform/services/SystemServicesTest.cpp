// The real clock and random source behind the game.
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "platform/services/RandomSource.h"
#include "platform/services/SystemClock.h"

namespace tilebloom::platform {
namespace {

TEST(RandomSourceTest, StaysWithinBoundsAndReachesEveryValue) {
  RandomSource random;
  // Slots are indexed by the value itself, so slot 0 stays unused and slots 1 to 16 count each
  // bound value.
  std::array<int, 17> seen{};
  for (int i = 0; i < 5'000; ++i) {
    const int value = random.Between(1, 16);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 16);
    ++seen[static_cast<std::size_t>(value)];
  }
  // With 5,000 draws over 16 values, each averages about 312 hits, so an empty slot means the
  // value is never produced.
  for (int value = 1; value <= 16; ++value) EXPECT_GT(seen[static_cast<std::size_t>(value)], 0) << value;

  EXPECT_EQ(random.Between(7, 7), 7);
  for (int i = 0; i < 100; ++i) {
    // The bounds come high first; the test only requires results between -3 and 3.
    const int value = random.Between(3, -3);
    EXPECT_GE(value, -3);
    EXPECT_LE(value, 3);
  }
}

TEST(SystemClockTest, ReadsOnTheDayScale) {
  for (int i = 0; i < 100; ++i) {
    const std::int32_t now = SystemClock::Now();
    ASSERT_GE(now, 1);
    // 8,640,000 is 86,400 seconds times 100.
    ASSERT_LE(now, 8'640'000);
  }
}

TEST(SystemClockTest, PauseLastsAtLeastItsLength) {
  const auto start = std::chrono::steady_clock::now();
  SystemClock::Pause(25);
  // Pause(25) must last 250 ms, so each unit counts as 10 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
}

}  // namespace
}  // namespace tilebloom::platform
