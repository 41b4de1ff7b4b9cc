// SPDX-License-Identifier: Apache-2.0
// Compile-time helpers. C headers only: an Android module with stl "none" has no C++ headers.
#ifndef VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_
#define VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_

#include <stddef.h>
#include <stdint.h>

namespace vesk_mapper {

// The number of rows of a table: a type whose member rows is an array of them.
template <typename Table>
inline constexpr size_t row_count =
    sizeof(Table::rows) / sizeof(Table::rows[0]);  // NOLINT(bugprone-sizeof-expression): an array

constexpr size_t length_of(const char* text) {
  size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

// Eight bytes as one number, the first byte highest, so that numbers compare as the bytes do.
// One expression, which the compiler evaluates in one step where a loop takes one a byte.
constexpr uint64_t big_endian_word(const char* bytes) {
  return uint64_t{static_cast<unsigned char>(bytes[0])} << 56 |
         uint64_t{static_cast<unsigned char>(bytes[1])} << 48 |
         uint64_t{static_cast<unsigned char>(bytes[2])} << 40 |
         uint64_t{static_cast<unsigned char>(bytes[3])} << 32 |
         uint64_t{static_cast<unsigned char>(bytes[4])} << 24 |
         uint64_t{static_cast<unsigned char>(bytes[5])} << 16 |
         uint64_t{static_cast<unsigned char>(bytes[6])} << 8 |
         uint64_t{static_cast<unsigned char>(bytes[7])};
}

// memcmp's order over the first size bytes, eight at a time while they are equal: names that
// share long prefixes cost the compiler few steps to order.
constexpr int compare_bytes(const char* a, const char* b, size_t size) {
  size_t i = 0;
  while (i + 8 <= size && big_endian_word(a + i) == big_endian_word(b + i)) i += 8;
  while (i < size && a[i] == b[i]) ++i;
  if (i == size) return 0;
  return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
}

// The numbers 0 to count - 1 (at most kMost) in the order of before, merge-sorted: n log n
// comparisons, few enough for the compiler's default limits at hundreds of rows.
template <size_t kCount>
struct Order {
  size_t of[kCount];
};
template <size_t kMost, typename Before>
constexpr Order<kMost> sorted(const Before& before, size_t count = kMost) {
  Order<kMost> order{};
  for (size_t i = 0; i < count; ++i) order.of[i] = i;
  for (size_t width = 1; width < count; width *= 2) {
    Order<kMost> merged{};
    for (size_t low = 0; low < count; low += 2 * width) {
      const size_t middle = low + width < count ? low + width : count;
      const size_t high = low + 2 * width < count ? low + 2 * width : count;
      size_t left = low;
      size_t right = middle;
      for (size_t out = low; out < high; ++out) {
        const bool take_left =
            right == high || (left < middle && !before(order.of[right], order.of[left]));
        merged.of[out] = take_left ? order.of[left++] : order.of[right++];
      }
    }
    order = merged;
  }
  return order;
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_
