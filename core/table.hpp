#pragma once
// Fixed-capacity tables and texts indexed from 1, as the engineering tables are.
// Every run-state table is one of these, so that no run allocates and no index
// can silently write past the end of a table.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <new>
#include <string_view>
#include <type_traits>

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

/// Fixed-capacity table whose entries are built on first use: the same 1-based,
/// checked index as Table, for the large tables of which a run fills a few
/// entries (100 load cases, 20 sections by 100 thrusts). The room for all N
/// entries is part of the object and is never allocated, but an entry is built
/// (as T{}) only when an index first reaches it, and the table remembers how
/// many it has built. Building the table writes nothing into the room and
/// destroying it destroys only the entries built, so a run pays for the entries
/// it uses and for nothing else, and room that no run writes is never touched.
/// An entry reads as T{} whether or not it was built: reading builds it too.
template <typename T, std::size_t N>
class LazyTable {
 public:
  static constexpr int kCapacity = static_cast<int>(N);

  LazyTable() noexcept {}  // NOLINT(modernize-use-equals-default): must leave the room unwritten
  ~LazyTable() { destroy(); }
  LazyTable(const LazyTable& other) { copy_from(other); }
  LazyTable& operator=(const LazyTable& other) {
    if (this != &other) {
      destroy();
      copy_from(other);
    }
    return *this;
  }

  T& operator()(int i) {
    assert(i >= 1 && i <= kCapacity);
    if (i > built_) build(i);
    return *slot(i - 1);
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= kCapacity);
    if (i > built_) build(i);
    return *slot(i - 1);
  }
  static constexpr int capacity() { return kCapacity; }
  /// True when i is a valid 1-based index of this table.
  static constexpr bool holds(int i) { return i >= 1 && i <= kCapacity; }
  /// Sets every entry to value (building them all).
  void fill(const T& value) {
    build(kCapacity);
    for (int k = 0; k < kCapacity; ++k) *slot(k) = value;
  }
  /// Entries built so far: 1 to built() have been reached by an index.
  int built() const { return built_; }

 private:
  // Entries are built and read through the const path as well: an entry not
  // yet built already has the value T{}, so building it changes no value.
  T* slot(int k) const { return std::launder(reinterpret_cast<T*>(room_ + static_cast<std::size_t>(k) * sizeof(T))); }
  void build(int i) const {
    for (; built_ < i; ++built_) ::new (static_cast<void*>(room_ + static_cast<std::size_t>(built_) * sizeof(T))) T{};
  }
  void destroy() {
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (int k = built_ - 1; k >= 0; --k) slot(k)->~T();
    built_ = 0;
  }
  void copy_from(const LazyTable& other) {
    for (; built_ < other.built_; ++built_)
      ::new (static_cast<void*>(room_ + static_cast<std::size_t>(built_) * sizeof(T))) T(*other.slot(built_));
  }

  mutable int built_ = 0;
  alignas(T) mutable unsigned char room_[N * sizeof(T)];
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
