// The congratulation box's text in English: the time written as the clock would show it, after the words.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/CongratulationText.h"

namespace tilebloom::ui {
namespace {

TEST(CongratulationTextTest, WritesTheTimeAsTheMomentOneHundredthEarlier) {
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

// The words end in a space and the time fills its eight places: two spaces below ten hours, one after.
TEST(CongratulationTextTest, EnglishJoinsTheWordsAndTheTimeAsTheyAre) {
  EXPECT_EQ(CongratulationText(8'350), "CONGRATULATIONS!|You did it in  0:01:23||Do you want to play again?");
  EXPECT_EQ(CongratulationText(3'600'001), "CONGRATULATIONS!|You did it in 10:00:00||Do you want to play again?");
}

}  // namespace
}  // namespace tilebloom::ui
