// SPDX-License-Identifier: Apache-2.0
#include "candidates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dral.h"
#include "index_search.h"
#include "name_index.h"
#include "vesk_mapper.h"

// gperf's lookups, in the files it generated.
#if VESK_BENCH_GPERF
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): VESK_BENCH_TABLES's names
#define VESK_BENCH_GPERF_LOOKUP(name, ...) \
  BENCH_API int32_t name##_gperf_lookup(const char* dev_name, int32_t* vesk_id) noexcept;
// Declares one function per table, such as shipped_gperf_lookup, each of which needs a generated
// definition of that name to link against.
VESK_BENCH_TABLES(VESK_BENCH_GPERF_LOOKUP)
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define VESK_BENCH_GPERF_OF(name) name##_gperf_lookup
#else
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define VESK_BENCH_GPERF_OF(name) nullptr
#endif

namespace {

using vesk_mapper::vesk_mapper_entry;

// Gives the in-house candidates one convention: 0 with the ID stored, or -1 with *vesk_id
// untouched. The benchmark's agreement check presets -2 and compares it afterwards, so a miss must
// not write.
int32_t answer(const vesk_mapper_entry* entry, int32_t* vesk_id) {
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}

// Duplicate names resolve to the earliest row. dev_name must not be null, as strcmp reads it
// unchecked.
template <typename Table>
int32_t scan(const char* dev_name, int32_t* vesk_id) noexcept {
  for (const vesk_mapper_entry& entry : Table::rows) {
    if (std::strcmp(dev_name, entry.dev_name) == 0) return answer(&entry, vesk_id);
  }
  return -1;
}

// Only the told row is compared, so a name belonging to another row is a miss. row must be below
// the table's row count.
template <typename Table>
int32_t length_then_compare(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept {
  constexpr std::size_t kLongest = vesk_mapper::IndexFor<Table>::kLongest;
  // One byte past the longest name is enough to tell that a name is too long: with kLongest 20, at
  // most 21 bytes are read, and a result of 21 is a miss.
  const std::size_t length = strnlen(dev_name, kLongest + 1);
  if (length > kLongest) return -1;
  // The extra byte takes in the terminator; without it "ab" would match a row named "abc".
  if (std::memcmp(dev_name, Table::rows[row].dev_name, length + 1) != 0) return -1;
  return answer(&Table::rows[row], vesk_id);
}

template <typename Table>
int32_t library(const char* dev_name, int32_t* vesk_id) noexcept {
  if (dev_name == nullptr) return -1;
  return answer(vesk_mapper::find_entry<Table, vesk_mapper::IndexFor<Table>>(dev_name), vesk_id);
}
// The shipped table's is the library's own export.
template <typename Table>
constexpr NameLookup kLibrary = library<Table>;
// This specialization has to come before bench_table first uses kLibrary for the shipped table.
template <>
constexpr NameLookup kLibrary<vesk_mapper::ShippedTable> = vesk_mapper_get_vesk_id_from_dev_name;

// The index the compiler found for Table, printed once, as gperf prints the positions it
// computed: its rows, the chosen words' offsets, the slots, the buckets and the seed.
template <typename Table>
void print_index_facts(const char* table_name) {
  using Facts = vesk_mapper::IndexFor<Table>;
  std::printf("%s: %zu rows, chosen words at {", table_name, Facts::kRowCount);
  for (std::size_t i = 0; i < Facts::kChosenWords.count; ++i) {
    std::printf(i == 0 ? "%u" : ", %u", unsigned{Facts::kChosenWords.offsets[i]});
  }
  std::printf("}, %zu slots, %zu bucket(s), seed %zu, one row compared a lookup\n",
              Facts::Index::kSlotCount, Facts::Index::kBucketCount, Facts::kSeed);
}

// The initializers follow BenchTable's field order. Three of the lookups share a type, so swapping
// them would still compile and mislabel the results.
template <typename Table>
constexpr BenchTable bench_table(const char* name, NameLookup gperf) {
  return {name,        Table::rows, std::size(Table::rows),     kLibrary<Table>,
          scan<Table>, gperf,       length_then_compare<Table>, print_index_facts<Table>};
}
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define VESK_BENCH_TABLE(name, ...) bench_table<__VA_ARGS__>(#name, VESK_BENCH_GPERF_OF(name)),
// __VA_ARGS__ rejoins a row type split at its commas, as in RandomTable<21, 1>. count_lookups
// takes element 0 as the shipped table, so that entry must stay first.
const BenchTable kTables[] = {VESK_BENCH_TABLES(VESK_BENCH_TABLE)};

}  // namespace

const BenchTable* bench_tables(std::size_t* count) noexcept {
  *count = std::size(kTables);
  return kTables;
}

// Stops at the first name whose device ID matches: a match in row 0 costs one call, a miss costs
// count calls.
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
