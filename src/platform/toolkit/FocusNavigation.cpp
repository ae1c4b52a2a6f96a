// Moving the keyboard focus with the arrow keys, by where the controls lie.
#include "platform/toolkit/FocusNavigation.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace tilebloom::platform {
namespace {

// A box seen along one axis: `along` the direction of travel, `across` it. Centres are
// doubled so they stay whole numbers.
struct Spans {
  int along_start, along_end, across_start, across_end;
  int AlongCentre() const { return along_start + along_end; }
  int AcrossCentre() const { return across_start + across_end; }
};

Spans SpansOf(const FocusTarget& target, ArrowDirection direction) {
  const bool horizontal = direction == ArrowDirection::Left || direction == ArrowDirection::Right;
  if (horizontal) return {target.x, target.x + target.width, target.y, target.y + target.height};
  return {target.y, target.y + target.height, target.x, target.x + target.width};
}

}  // namespace

int NextFocus(std::span<const FocusTarget> targets, int focused, ArrowDirection direction) {
  const auto from_target = std::find_if(targets.begin(), targets.end(),
                                        [&](const FocusTarget& target) { return target.control == focused; });
  if (from_target == targets.end()) return focused;
  const Spans from = SpansOf(*from_target, direction);
  // Left and Up travel towards smaller coordinates.
  const int sign = direction == ArrowDirection::Left || direction == ArrowDirection::Up ? -1 : 1;

  int best = focused;
  std::tuple<int, int, int> best_key{};
  for (const FocusTarget& target : targets) {
    if (target.control == focused) continue;
    const Spans to = SpansOf(target, direction);
    const int along = sign * (to.AlongCentre() - from.AlongCentre());
    const bool shares_span = to.across_start < from.across_end && from.across_start < to.across_end;
    if (along <= 0 || !shares_span) continue;
    const std::tuple<int, int, int> key{along, std::abs(to.AcrossCentre() - from.AcrossCentre()), target.control};
    if (best == focused || key < best_key) {
      best = target.control;
      best_key = key;
    }
  }
  return best;
}

}  // namespace tilebloom::platform
