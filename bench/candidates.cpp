// SPDX-License-Identifier: Apache-2.0
#include "candidates.h"

#include <cstring>

#include "dral.h"
#include "index_search.h"
#include "name_index.h"

namespace {

using vesk_mapper::vesk_mapper_entry;

template <typename Table>
int32_t scan(const char* dev_name, int32_t* vesk_id) {
  for (const vesk_mapper_entry& entry : Table::rows) {
    if (std::strcmp(dev_name, entry.dev_name) == 0) {
      if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
      return 0;
    }
  }
  return -1;
}

template <typename Table>
int32_t compare_with(const char* dev_name, std::size_t row, int32_t* vesk_id) {
  if (std::strncmp(dev_name, Table::rows[row].dev_name, vesk_mapper::kDevNameSize) != 0) return -1;
  if (vesk_id != nullptr) *vesk_id = Table::rows[row].vesk_id;
  return 0;
}

template <typename Table>
int32_t length_then_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) {
  constexpr std::size_t kLongest = vesk_mapper::IndexFor<Table>::kLongest;
  const std::size_t length = strnlen(dev_name, kLongest);
  if (length == kLongest && dev_name[kLongest] != '\0') return -1;
  if (std::memcmp(dev_name, Table::rows[row].dev_name, length + 1) != 0) return -1;
  if (vesk_id != nullptr) *vesk_id = Table::rows[row].vesk_id;
  return 0;
}

}  // namespace

int32_t plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<vesk_mapper::ShippedTable>(dev_name, vesk_id);
}
int32_t floor_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return compare_with<vesk_mapper::ShippedTable>(dev_name, row, vesk_id);
}
int32_t strict_floor(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<vesk_mapper::ShippedTable>(dev_name, row, vesk_id);
}

// The library's own lookup, over the wide table.
int32_t wide_library(const char* dev_name, int32_t* vesk_id) noexcept {
  if (dev_name == nullptr) return -1;
  const vesk_mapper_entry* entry =
      vesk_mapper::find_entry<Wide, vesk_mapper::IndexFor<Wide>>(dev_name);
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}
int32_t wide_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<Wide>(dev_name, vesk_id);
}
int32_t wide_floor_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return compare_with<Wide>(dev_name, row, vesk_id);
}
int32_t wide_strict_floor(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<Wide>(dev_name, row, vesk_id);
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
