// SPDX-License-Identifier: Apache-2.0
#include "endpoint_table.h"
#include "index_search.h"
#include "name_index.h"
#include "vesk_mapper.h"

// The index picks the one row that could hold the name from two of its words, and one
// comparison decides: close to the cost of finding the name's length and comparing it with the
// right row alone (docs/performance.md). The caller's integer is written only on success.
extern "C" int32_t vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name,
                                                         int32_t* vesk_id) noexcept {
  using vesk_mapper::ShippedTable;
  if (dev_name == nullptr) return -1;
  const vesk_mapper::vesk_mapper_entry* entry =
      vesk_mapper::find_entry<ShippedTable, vesk_mapper::IndexFor<ShippedTable>>(dev_name);
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}
