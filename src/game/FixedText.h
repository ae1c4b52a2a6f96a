// A text of fixed width padded with spaces, the form the board keeps its names and numbers in.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tilebloom::game {

// A shorter text is padded with spaces and a longer one cut. Two texts are equal when they differ
// only in trailing spaces, and a text is shown without them (Trimmed).
template <std::size_t N>
class FixedText {
 public:
  FixedText() { chars_.fill(' '); }
  explicit FixedText(std::string_view text) { Assign(text); }

  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  void Assign(std::string_view text) {
    chars_.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), chars_.begin());
  }

  // All N characters, padding included.
  std::string_view Padded() const { return {chars_.data(), N}; }

  // The text without its trailing spaces.
  std::string_view Trimmed() const {
    std::string_view text = Padded();
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
  }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.Trimmed() == b.Trimmed(); }

 private:
  std::array<char, N> chars_;
};

}  // namespace tilebloom::game
