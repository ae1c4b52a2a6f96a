// Looks up the generated table of embedded items.
#include "resources/EmbeddedItems.h"

namespace tilebloom::resources {

// Defined in the source generated from the files at build time.
extern const EmbeddedItem kEmbeddedItems[];
extern const std::size_t kEmbeddedItemCount;

std::span<const EmbeddedItem> AllEmbedded() { return {kEmbeddedItems, kEmbeddedItemCount}; }

std::optional<std::span<const std::uint8_t>> FindEmbedded(ItemKind kind, std::string_view key) {
  // A few dozen items: a plain scan costs less than keeping an ordered index in step.
  for (const EmbeddedItem& item : AllEmbedded()) {
    if (item.kind == kind && item.key == key) return item.bytes;
  }
  return std::nullopt;
}

}  // namespace tilebloom::resources
