// One value per board slot, reached by slot number 1 to 16 and stored contiguously.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>

namespace tilebloom::game {

inline constexpr int kSlotCount = 16;

template <typename T>
class SlotArray {
 public:
  static constexpr bool IsSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

  T& operator[](int slot) { return values_[Index(slot)]; }
  const T& operator[](int slot) const { return values_[Index(slot)]; }

  void Fill(const T& value) { values_.fill(value); }

  // The sixteen values in slot order, slot 1 first: what a window binds its tiles to.
  std::span<T, kSlotCount> Span() { return values_; }
  std::span<const T, kSlotCount> Span() const { return values_; }

  bool operator==(const SlotArray&) const = default;

 private:
  static std::size_t Index(int slot) {
    assert(IsSlot(slot));
    return static_cast<std::size_t>(slot - 1);
  }

  std::array<T, kSlotCount> values_{};
};

}  // namespace tilebloom::game
