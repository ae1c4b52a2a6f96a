// Test support: game services with a clock that only the pauses and the test move, and scripted draws.
#pragma once

#include <functional>

#include "ui/GameServices.h"

namespace tilebloom::testing {

class FakeGameServices final : public ui::GameServices {
 public:
  std::int32_t Clock() override { return now; }
  void Pause(int hundredths) override {
    ++pauses;
    if (on_pause) on_pause();
    now += hundredths;
  }
  // Draws 1, 2, ... 16 and round again, so every deal puts deal value k on slot k: slots k and
  // k + 8 hold a pair.
  int Random(int low, int high) override { return low + draws++ % (high - low + 1); }

  std::int32_t now = 100001;       // 16:40:01.00 plus one
  int draws = 0;                   // numbers drawn so far: 16 for each deal
  int pauses = 0;                  // pauses taken so far: one for each turned tile
  std::function<void()> on_pause;  // runs as a pause starts, with the turned face on show
};

}  // namespace tilebloom::testing
