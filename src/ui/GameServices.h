// The clock, the pause and the random draw behind the game, in one interface that tests implement.
#pragma once

#include <cstdint>

#include "platform/services/RandomSource.h"

namespace tilebloom::ui {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual std::int32_t Clock() = 0;  // hundredths since local midnight, plus one
  virtual void Pause(int hundredths) = 0;
  virtual int Random(int low, int high) = 0;  // both bounds included
};

// The system's clock and a random source seeded once, as it is made, from the date and time.
class SystemGameServices final : public GameServices {
 public:
  std::int32_t Clock() override;
  void Pause(int hundredths) override;
  int Random(int low, int high) override;

 private:
  platform::RandomSource random_;
};

}  // namespace tilebloom::ui
