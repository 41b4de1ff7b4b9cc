// SPDX-License-Identifier: Apache-2.0
#include "candidates.h"

#include <cstring>

#include "dral.h"
#include "index_search.h"
#include "name_index.h"

namespace {

using vesk_mapper::vesk_mapper_entry;
using vesk_mapper::vesk_mapper_table;

template <const auto& table>
int32_t scan(const char* dev_name, int32_t* vesk_id) {
  for (const vesk_mapper_entry& entry : table) {
    if (std::strcmp(dev_name, entry.dev_name) == 0) {
      if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
      return 0;
    }
  }
  return -1;
}

template <const auto& table>
int32_t compare_with(const char* dev_name, std::size_t row, int32_t* vesk_id) {
  if (std::strncmp(dev_name, table[row].dev_name, vesk_mapper::kDevNameSize) != 0) return -1;
  if (vesk_id != nullptr) *vesk_id = table[row].vesk_id;
  return 0;
}

template <const auto& table>
int32_t length_then_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) {
  constexpr std::size_t kLongest = vesk_mapper::IndexFor<table>::kLongest;
  const std::size_t length = strnlen(dev_name, kLongest);
  if (length == kLongest && dev_name[kLongest] != '\0') return -1;
  if (std::memcmp(dev_name, table[row].dev_name, length + 1) != 0) return -1;
  if (vesk_id != nullptr) *vesk_id = table[row].vesk_id;
  return 0;
}

}  // namespace

int32_t plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<vesk_mapper_table>(dev_name, vesk_id);
}
int32_t floor_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return compare_with<vesk_mapper_table>(dev_name, row, vesk_id);
}
int32_t strict_floor(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<vesk_mapper_table>(dev_name, row, vesk_id);
}

// The library's own lookup, over the wide table.
int32_t wide_library(const char* dev_name, int32_t* vesk_id) noexcept {
  return vesk_mapper::vesk_id_of_name<Wide::rows, vesk_mapper::IndexFor<Wide::rows>>(dev_name,
                                                                                     vesk_id);
}
int32_t wide_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<Wide::rows>(dev_name, vesk_id);
}
int32_t wide_floor_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return compare_with<Wide::rows>(dev_name, row, vesk_id);
}
int32_t wide_strict_floor(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<Wide::rows>(dev_name, row, vesk_id);
}

int32_t plain_loop(int32_t dev_id, const char* const* names, std::size_t count,
                   int32_t* vesk_id) noexcept {
  for (std::size_t row = 0; row < count; ++row) {
    if (dral_get_device(names[row]) == dev_id) {
      if (vesk_id != nullptr) *vesk_id = static_cast<int32_t>(row);
      return 0;
    }
  }
  return -1;
}
