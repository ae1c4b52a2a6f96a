// The elapsed-time text of the congratulation box, and time counted across midnight.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/ElapsedTime.h"

namespace tilebloom::game {
namespace {

TEST(ElapsedTimeTest, WritesTheValueAsTheMomentOneHundredthEarlier) {
  struct Case {
    std::int32_t hundredths;
    const char* text;
  };
  const Case cases[] = {
      {8'350, " 0:01:23"}, {6'000, " 0:00:59"}, {360'001, " 1:00:00"},   {360'000, " 0:59:59"},
      {1, " 0:00:00"},     {101, " 0:00:01"},   {3'600'001, "10:00:00"}, {8'640'000, "23:59:59"},
      {0, " 0:00:00"},     {-5, " 0:00:00"},    {INT32_MIN, " 0:00:00"}, {INT32_MAX, "99:59:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(ElapsedText(c.hundredths), c.text) << c.hundredths;
}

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
