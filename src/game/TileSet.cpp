// The table of tile sets.
#include "game/TileSet.h"

namespace tilebloom::game {
namespace {

// Six sets, each an id and its eight face names; each set sits at index id minus one, which
// FindTileSet relies on.
constexpr std::array<TileSet, 6> kTileSets{{
    {1, {"~1.bmp", "~2.bmp", "~3.bmp", "~4.bmp", "~5.bmp", "~6.bmp", "~7.bmp", "~8.bmp"}},
    {2, {"~L1.bmp", "~L2.bmp", "~L3.bmp", "~L4.bmp", "~L5.bmp", "~L6.bmp", "~L7.bmp", "~L8.bmp"}},
    {3, {"~S1.bmp", "~S2.bmp", "~S3.bmp", "~S4.bmp", "~S5.bmp", "~S6.bmp", "~S7.bmp", "~S8.bmp"}},
    {4, {"~X1.bmp", "~X2.bmp", "~X3.bmp", "~X4.bmp", "~X5.bmp", "~X6.bmp", "~X7.bmp", "~X8.bmp"}},
    {5, {"~m1.bmp", "~m2.bmp", "~m3.bmp", "~m4.bmp", "~m5.bmp", "~m6.bmp", "~m7.bmp", "~m8.bmp"}},
    {6, {"~f1.bmp", "~f2.bmp", "~f3.bmp", "~f4.bmp", "~f5.bmp", "~f6.bmp", "~f7.bmp", "~f8.bmp"}},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const TileSet, 6> AllTileSets() { return kTileSets; }

const TileSet* FindTileSet(std::uint8_t id) {
  // Ids 0 and 7 and above give nullptr rather than reading past the table.
  if (id < 1 || id > kTileSets.size()) return nullptr;
  // Id 3, for example, gives index 2, the third set.
  return &kTileSets[id - 1];
}

}  // namespace tilebloom::game
