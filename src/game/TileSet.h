// The six themed picture sets and their face names.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tilebloom::game {

inline constexpr int kFacesPerSet = 8;
inline constexpr std::string_view kBackPicture = "~BACK.BMP";

struct TileSet {
  std::uint8_t id;                                   // 1 to 6
  std::array<std::string_view, kFacesPerSet> faces;  // face 1 first
};

// The six sets in the order of their ids.
std::span<const TileSet, 6> AllTileSets();

// The set with this id, or nullptr outside 1 to 6.
const TileSet* FindTileSet(std::uint8_t id);

}  // namespace tilebloom::game
