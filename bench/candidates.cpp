// SPDX-License-Identifier: Apache-2.0
#include "candidates.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "dral.h"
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

}  // namespace

int32_t plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<vesk_mapper_table>(dev_name, vesk_id);
}

int32_t hash_map(const char* dev_name, int32_t* vesk_id) noexcept {
  static const std::unordered_map<std::string_view, int32_t> rows = [] {
    std::unordered_map<std::string_view, int32_t> map;
    for (const auto& entry : vesk_mapper_table) map.emplace(entry.dev_name, entry.vesk_id);
    return map;
  }();
  const auto found = rows.find(dev_name);
  if (found == rows.end()) return -1;
  if (vesk_id != nullptr) *vesk_id = found->second;
  return 0;
}

int32_t floor_of_table(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return compare_with<vesk_mapper_table>(dev_name, row, vesk_id);
}

// The library's own lookup, over the wide table.
int32_t wide_library(const char* dev_name, int32_t* vesk_id) noexcept {
  return vesk_mapper::vesk_id_of_name<Wide::rows>(dev_name, vesk_id);
}

int32_t wide_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<Wide::rows>(dev_name, vesk_id);
}

int32_t wide_floor(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return compare_with<Wide::rows>(dev_name, row, vesk_id);
}

int32_t plain_loop(int32_t dev_id, int32_t* vesk_id) noexcept {
  for (const auto& entry : vesk_mapper_table) {
    if (dral_get_device(entry.dev_name) == dev_id) {
      if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
      return 0;
    }
  }
  return -1;
}
