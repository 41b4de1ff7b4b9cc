// SPDX-License-Identifier: Apache-2.0
#include "endpoint_table.h"
#include "index_search.h"
#include "name_index.h"
#include "vesk_mapper.h"

// The index picks the one row that could hold the name, and one comparison decides: as fast as
// comparing with the right row alone, where a scan compares with up to every row.
extern "C" int32_t vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name,
                                                         int32_t* vesk_id) noexcept {
  using vesk_mapper::vesk_mapper_table;
  return vesk_mapper::vesk_id_of_name<vesk_mapper_table, vesk_mapper::IndexFor<vesk_mapper_table>>(
      dev_name, vesk_id);
}
