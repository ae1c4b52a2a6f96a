// The clock, the pause and the random draw behind the game, in one seam that tests replace.
#pragma once

#include <cstdint>

namespace tilebloom::ui {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual std::int32_t Clock() = 0;  // hundredths since local midnight, plus one
  virtual void Pause(int hundredths) = 0;
  virtual int Random(int low, int high) = 0;  // both bounds included
};

// The services in use: the system's clock and a random source seeded once, on first use,
// from the date and time, unless a test has put its own in place.
GameServices& CurrentGameServices();
// Puts `services` in place (null: the system's again) and returns the one it replaces.
GameServices* SetGameServices(GameServices* services);

// Puts `services` in place for the guard's lifetime, then the ones it replaced (tests).
class ScopedGameServices {
 public:
  explicit ScopedGameServices(GameServices* services) : previous_(SetGameServices(services)) {}
  ~ScopedGameServices() { SetGameServices(previous_); }
  ScopedGameServices(const ScopedGameServices&) = delete;
  ScopedGameServices& operator=(const ScopedGameServices&) = delete;

 private:
  GameServices* previous_;
};

}  // namespace tilebloom::ui
