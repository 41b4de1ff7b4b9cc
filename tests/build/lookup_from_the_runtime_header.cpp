// SPDX-License-Identifier: Apache-2.0
// The lookup by name, compiled from the run-time header alone: an index for a one-row table made
// by hand, as the compiler's search would hand it over, and find_entry instantiated over it.
#include "name_index.h"

namespace {

using vesk_mapper::vesk_mapper_entry;

constexpr vesk_mapper_entry kTable[] = {{"bt_sco_rx", 22}};
using Index = vesk_mapper::NameIndex<vesk_mapper::words_of(9), 1, 8, 1>;

constexpr Index one_row_index() {
  Index index{};
  index.multiplier = 1;
  for (auto& row : index.row_of_slot) row = Index::kNoRow;
  index.row_of_slot[index.slot_of(index.hash(kTable[0].dev_name, 9))] = 0;
  return index;
}

struct Found {
  static constexpr size_t kShortest = 9;
  static constexpr size_t kLongest = 9;
  static constexpr Index kIndex = one_row_index();
};

}  // namespace

int32_t vesk_id_of_name(const char* name, int32_t* vesk_id) {
  return vesk_mapper::vesk_id_of_name<kTable, Found>(name, vesk_id);
}
