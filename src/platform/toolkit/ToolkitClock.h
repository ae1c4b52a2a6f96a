// The toolkit's own sense of time (tooltip delays); tests swap in a clock they move by hand.
#pragma once

#include <cstdint>

namespace tilebloom::platform {

class ToolkitClock {
 public:
  static std::uint64_t NowMs();
  static void UseFake(bool on);
  static void Advance(std::uint64_t ms);
};

}  // namespace tilebloom::platform
