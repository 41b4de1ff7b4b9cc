// SPDX-License-Identifier: Apache-2.0
// The lookup by name, compiled from the run-time header alone: an index for a one-row table made
// by hand, as the compiler's search would hand it over, and find_entry instantiated over it.
#include "name_index.h"

namespace {

using vesk_mapper::vesk_mapper_entry;

struct OneRow {
  static constexpr vesk_mapper_entry rows[] = {{"bt_sco_rx", 22}};
};
// Four slots, each holding the one row, at offset 0, and the first byte of its name, which the
// lookup on Arm checks.
struct Facts {
  using Index = vesk_mapper::NameIndex<1, 2, 0>;
  static constexpr size_t kShortest = 9;
  static constexpr size_t kLongest = 9;
  static constexpr size_t kWords = 2;
  static constexpr bool kMayBeShort = false;
  static constexpr Index kIndex = {{1, 2, 3}, {0, 0}, {0}, {0, 0, 0, 0}};
  [[maybe_unused]] static constexpr vesk_mapper::IndexAndFirstBytes<Index, 9> kIndexAndFirstBytes =
      {kIndex, {{0, 0, 0, 0, 0, 0, 0, 0, 0, uint32_t{1} << ('b' & 31)}}};
};

}  // namespace

int32_t vesk_id_of_name(const char* name, int32_t* vesk_id) {
  const vesk_mapper_entry* entry = vesk_mapper::find_entry<OneRow, Facts>(name);
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}
