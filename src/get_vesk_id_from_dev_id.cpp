// SPDX-License-Identifier: Apache-2.0
#include "dral.h"
#include "endpoint_table.h"
#include "vesk_mapper.h"

// Device ids may change at any time, so every call asks afresh; the first row with dev_id answers.
extern "C" int32_t vesk_mapper_get_vesk_id_from_dev_id(int32_t dev_id, int32_t* vesk_id) noexcept {
  for (const auto& entry : vesk_mapper::vesk_mapper_table) {
    if (dral_get_device(entry.dev_name) == dev_id) {
      if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
      return 0;
    }
  }
  return -1;
}
