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

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_CONSTEXPR_HELPERS_H_
