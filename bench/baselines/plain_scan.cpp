// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "baselines.h"
#include "endpoint_table.h"

// Walks the table to the first equal name, so a miss costs one strcmp per row.
int32_t plain_scan_get_vesk_id(const char* dev_name, int32_t* vesk_id) noexcept {
  for (const auto& entry : vesk_mapper::vesk_mapper_table) {
    if (std::strcmp(dev_name, entry.dev_name) == 0) {
      if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
      return 0;
    }
  }
  return -1;
}
