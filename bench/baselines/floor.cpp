// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "baselines.h"
#include "endpoint_table.h"

// Compares the name with the given row alone; row is used unchecked, so it must lie inside the
// table.
int32_t floor_get_vesk_id(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  const auto& entry = vesk_mapper::vesk_mapper_table[row];
  if (std::strncmp(dev_name, entry.dev_name, vesk_mapper::kDevNameSize) != 0) return -1;
  if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
  return 0;
}
