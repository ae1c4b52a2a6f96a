// The time a game took, counted across midnight.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/ElapsedTime.h"

namespace tilebloom::game {
namespace {

TEST(ElapsedTimeTest, CountsAcrossMidnight) {
  EXPECT_EQ(ElapsedHundredths(1'000, 9'350), 8'350);
  EXPECT_EQ(ElapsedHundredths(5'000, 5'000), 0);
  // 23:59:00.00 to 00:01:00.00 is two minutes.
  EXPECT_EQ(ElapsedHundredths(8'634'001, 6'001), 12'000);
  // 23:59:59.99 to 00:00:00.00 is one hundredth.
  EXPECT_EQ(ElapsedHundredths(8'640'000, 1), 1);
}

}  // namespace
}  // namespace tilebloom::game
