// SPDX-License-Identifier: Apache-2.0
#include "endpoint_table.h"
#include "index_search.h"
#include "name_index.h"
#include "vesk_mapper.h"

// The caller's integer is written only on success.
extern "C" int32_t vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name,
                                                         int32_t* vesk_id) noexcept {
  using vesk_mapper::ShippedTable;
  // find_entry runs strnlen on the name before any other check, so null must stop here.
  if (dev_name == nullptr) return -1;
  // The result points into the constant table, so nothing is freed: "bt_sco_rx" gives row 15, ID
  // 22.
  const auto* entry =
      vesk_mapper::find_entry<ShippedTable, vesk_mapper::IndexFor<ShippedTable>>(dev_name);
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}
