// The clock, the pause and the random draw behind the game, in one seam that tests replace.
#include "ui/GameServices.h"

#include "platform/services/RandomSource.h"
#include "platform/services/SystemClock.h"

namespace tilebloom::ui {
namespace {

class SystemGameServices final : public GameServices {
 public:
  std::int32_t Clock() override { return platform::SystemClock::Now(); }
  void Pause(int hundredths) override { platform::SystemClock::Pause(hundredths); }
  int Random(int low, int high) override { return random_.Between(low, high); }

 private:
  platform::RandomSource random_;
};

GameServices* replacement = nullptr;

}  // namespace

GameServices& CurrentGameServices() {
  static SystemGameServices system;
  return replacement != nullptr ? *replacement : system;
}

GameServices* SetGameServices(GameServices* services) {
  GameServices* previous = replacement;
  replacement = services;
  return previous;
}

}  // namespace tilebloom::ui
