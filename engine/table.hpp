#pragma once
// Fixed-capacity tables and texts indexed from 1, as the engineering tables are.
// Every run-state table is one of these, so that no run allocates and no index
// can silently write past the end of a table.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace varko {

/// Fixed-capacity table whose operator() takes the 1-based index of the engineering text.
template <typename T, std::size_t N>
class Table {
 public:
  static constexpr int kCapacity = static_cast<int>(N);

  T& operator()(int i) {
    assert(i >= 1 && i <= kCapacity);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= kCapacity);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int capacity() { return kCapacity; }
  /// True when i is a valid 1-based index of this table.
  static constexpr bool holds(int i) { return i >= 1 && i <= kCapacity; }
  void fill(const T& value) { items_.fill(value); }
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }

 private:
  std::array<T, N> items_{};
};

/// Fixed-length text of at most N characters, held without allocation.
/// Fortran texts are blank-padded; this keeps the characters as given and
/// lets the writer pad, so that comparisons can choose either form.
template <std::size_t N>
class Text {
 public:
  static constexpr std::size_t kCapacity = N;

  Text() = default;
  Text(std::string_view s) { assign(s); }  // NOLINT(google-explicit-constructor)
  Text(const char* s) { assign(s); }       // NOLINT(google-explicit-constructor)

  /// Stores s cut at N characters.
  void assign(std::string_view s) {
    len_ = std::min(s.size(), N);
    std::copy_n(s.data(), len_, chars_.data());
  }
  std::string_view view() const { return {chars_.data(), len_}; }
  /// The text without trailing blanks: how a Fortran blank-padded text compares.
  std::string_view trimmed() const {
    std::size_t n = len_;
    while (n > 0 && (chars_[n - 1] == ' ' || chars_[n - 1] == '\t' || chars_[n - 1] == '\r')) --n;
    return {chars_.data(), n};
  }
  bool blank() const { return trimmed().empty(); }
  std::size_t size() const { return len_; }
  void clear() { len_ = 0; }

 private:
  std::array<char, N> chars_{};
  std::size_t len_ = 0;
};

}  // namespace varko
