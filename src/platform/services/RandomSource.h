// The program's one random number source, seeded once from the date and time.
#pragma once

#include <random>

namespace tilebloom::platform {

class RandomSource {
 public:
  // Seeds from the current date and time, so each run deals differently.
  RandomSource();

  // A number from low to high, both included, every value equally likely. Bounds given the wrong
  // way round are swapped.
  int Between(int low, int high);

 private:
  std::mt19937 engine_;
};

}  // namespace tilebloom::platform
