// The pictures, icons and cursors compiled into the program, found by kind and key.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tilebloom::resources {

enum class ItemKind { Picture, Icon, Cursor };

// One item: a complete BMP, GIF, ICO or CUR file image, byte for byte.
struct EmbeddedItem {
  ItemKind kind;
  std::string_view key;  // upper case, "." written as "_": "BACK_BMP", "GLOVE_CUR"
  std::span<const std::uint8_t> bytes;
};

// The bytes of the item of that kind with exactly that key, or nothing.
std::optional<std::span<const std::uint8_t>> FindEmbedded(ItemKind kind, std::string_view key);

// Every item carried, in no particular order.
std::span<const EmbeddedItem> AllEmbedded();

}  // namespace tilebloom::resources
