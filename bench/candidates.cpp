// SPDX-License-Identifier: Apache-2.0
#include "candidates.h"

#include <cstring>

#include "dral.h"
#include "index_search.h"
#include "name_index.h"

namespace {

using vesk_mapper::vesk_mapper_entry;

// Turns a search result into the status the lookups return. A null entry gives -1 and leaves
// *vesk_id as it was; a null vesk_id still gets 0 for a match.
int32_t answer(const vesk_mapper_entry* entry, int32_t* vesk_id) {
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}

// Stops at the first equal name, so the earlier of two duplicate rows answers.
template <typename Table>
int32_t scan(const char* dev_name, int32_t* vesk_id) {
  for (const vesk_mapper_entry& entry : Table::rows) {
    if (std::strcmp(dev_name, entry.dev_name) == 0) return answer(&entry, vesk_id);
  }
  return -1;
}

template <typename Table>
int32_t length_then_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) {
  constexpr std::size_t kLongest = vesk_mapper::IndexFor<Table>::kLongest;
  // One byte past the longest name is enough to tell a fitting name from a longer one: if kLongest
  // were 10, any longer name would give 11 and be turned away.
  const std::size_t length = strnlen(dev_name, kLongest + 1);
  if (length > kLongest) return -1;
  // The extra byte takes in the terminator, so a mere prefix of the row's name fails: "ab" differs
  // from "abc" at the third byte.
  if (std::memcmp(dev_name, Table::rows[row].dev_name, length + 1) != 0) return -1;
  return answer(&Table::rows[row], vesk_id);
}

// A null name is answered here, before the search sees it.
template <typename Table>
int32_t library(const char* dev_name, int32_t* vesk_id) {
  if (dev_name == nullptr) return -1;
  return answer(vesk_mapper::find_entry<Table, vesk_mapper::IndexFor<Table>>(dev_name), vesk_id);
}

}  // namespace

int32_t plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<vesk_mapper::ShippedTable>(dev_name, vesk_id);
}
int32_t bound(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<vesk_mapper::ShippedTable>(dev_name, row, vesk_id);
}

int32_t wide_library(const char* dev_name, int32_t* vesk_id) noexcept {
  return library<Wide>(dev_name, vesk_id);
}
int32_t wide_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<Wide>(dev_name, vesk_id);
}
int32_t wide_bound(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<Wide>(dev_name, row, vesk_id);
}

int32_t variants_library(const char* dev_name, int32_t* vesk_id) noexcept {
  return library<Variants>(dev_name, vesk_id);
}
int32_t variants_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept {
  return scan<Variants>(dev_name, vesk_id);
}
int32_t variants_bound(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  return length_then_compare<Variants>(dev_name, row, vesk_id);
}

#if !VESK_BENCH_GPERF
// Without gperf's generated code these keep the three symbols defined; they report a miss and
// write nothing.
int32_t shipped_gperf_lookup(const char* /*dev_name*/, int32_t* /*vesk_id*/) noexcept { return -1; }
int32_t wide_gperf_lookup(const char* /*dev_name*/, int32_t* /*vesk_id*/) noexcept { return -1; }
int32_t variants_gperf_lookup(const char* /*dev_name*/, int32_t* /*vesk_id*/) noexcept {
  return -1;
}
#endif

// Asks for one device id at a time and stops at the first match: a hit at row 2 makes three calls,
// a miss makes count.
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
