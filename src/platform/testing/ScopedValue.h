// Test support: puts a value in place for the guard's lifetime, then the one it replaced.
#pragma once

#include <utility>

namespace tilebloom::platform::testing {

template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& place, T value) : place_(place), previous_(std::exchange(place, std::move(value))) {}
  ~ScopedValue() { place_ = std::move(previous_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& place_;
  T previous_;
};

}  // namespace tilebloom::platform::testing
