// A sound player for tests: keeps the codes instead of playing them.
#pragma once

#include <vector>

#include "platform/services/SystemSound.h"

namespace tilebloom::platform {

class RecordingSoundPlayer final : public SoundPlayer {
 public:
  void Beep(std::uint32_t code) override { codes.push_back(code); }
  std::vector<std::uint32_t> codes;
};

}  // namespace tilebloom::platform
