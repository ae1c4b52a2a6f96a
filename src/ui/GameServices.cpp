// The clock, the pause and the random draw behind the game, from the system.
#include "ui/GameServices.h"

#include "platform/services/SystemClock.h"

namespace tilebloom::ui {

std::int32_t SystemGameServices::Clock() { return platform::SystemClock::Now(); }

void SystemGameServices::Pause(int hundredths) { platform::SystemClock::Pause(hundredths); }

int SystemGameServices::Random(int low, int high) { return random_.Between(low, high); }

}  // namespace tilebloom::ui
