// SPDX-License-Identifier: Apache-2.0
// The few compile-time helpers that the table's rules and the name index need. The library
// includes C headers only: an Android module built with stl "none" has no C++ standard headers.
#ifndef VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_
#define VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_

#include <stddef.h>

namespace vesk_mapper {

template <typename Element, size_t kCount>
constexpr size_t count_of(const Element (&/*array*/)[kCount]) {
  return kCount;
}

constexpr size_t length_of(const char* text) {
  size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

// memcmp's order over the first size bytes.
constexpr int compare_bytes(const char* a, const char* b, size_t size) {
  size_t i = 0;
  while (i < size && a[i] == b[i]) ++i;
  if (i == size) return 0;
  return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
}

template <bool kFirst, typename First, typename Second>
struct Choose {
  using Type = First;
};
template <typename First, typename Second>
struct Choose<false, First, Second> {
  using Type = Second;
};

// Row numbers 0 to kRows - 1, in an order.
template <size_t kRows>
struct RowOrder {
  size_t rows[kRows];
};

// The row numbers sorted so that before(a, b) holds for each row a and the row b after it,
// merge-sorted: n log n comparisons, few enough for the compiler to sort hundreds of rows within
// its default limits.
template <size_t kRows, typename Before>
constexpr RowOrder<kRows> sorted_rows(const Before& before) {
  RowOrder<kRows> order{};
  for (size_t i = 0; i < kRows; ++i) order.rows[i] = i;
  for (size_t width = 1; width < kRows; width *= 2) {
    RowOrder<kRows> merged{};
    for (size_t low = 0; low < kRows; low += 2 * width) {
      const size_t middle = low + width < kRows ? low + width : kRows;
      const size_t high = low + 2 * width < kRows ? low + 2 * width : kRows;
      size_t left = low;
      size_t right = middle;
      for (size_t out = low; out < high; ++out) {
        const bool take_left =
            right == high || (left < middle && before(order.rows[left], order.rows[right]));
        merged.rows[out] = take_left ? order.rows[left++] : order.rows[right++];
      }
    }
    order = merged;
  }
  return order;
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_
