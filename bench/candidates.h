// SPDX-License-Identifier: Apache-2.0
// What the library's lookups are measured against, in a shared object of their own and called
// the way the library is, over each of the benchmark's tables.
#ifndef VESKMAPPER_BENCH_CANDIDATES_H_
#define VESKMAPPER_BENCH_CANDIDATES_H_

#include <cstddef>
#include <cstdint>

#include "crafted_tables.h"
#include "endpoint_table.h"
#include "generated_tables.h"
#include "random_tables.h"

// The benchmark's tables, a line each: the name that its workloads and gperf's lookup are named
// by (bench/CMakeLists.txt reads the names here), and its rows' type (the rest of the line, for
// its commas). The shipped table; 256 generated names; the shipped rows with eight variant pairs
// appended, as integrators edit the table; seeded random tables of endpoint words; and 512 names
// chosen against seeds that ignore the names, which overload one bucket under each of the first
// four (crafted_tables.h).
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): one list names types and generated functions
#define VESK_BENCH_TABLES(X)                            \
  X(shipped, vesk_mapper::ShippedTable)                 \
  X(wide, generated::TableOf<256>)                      \
  X(variants, generated::ShippedThenVariantPairs<8, 3>) \
  X(random21, random_tables::RandomTable<21, 1>)        \
  X(random128, random_tables::RandomTable<128, 2>)      \
  X(random512, random_tables::RandomTable<512, 3>)      \
  X(against_fixed_seeds, generated::AgainstSeeds512)

#define BENCH_API extern "C" __attribute__((visibility("default")))

// A lookup by name, and one told the one row that could match.
using NameLookup = int32_t (*)(const char* dev_name, int32_t* vesk_id) noexcept;
using ToldLookup = int32_t (*)(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

// One table's candidates, each called through its pointer: the library's lookup (the exported
// one, for the shipped table); a strcmp of each row in order; gperf's lookup, generated with the
// length found within the read bound (bench/gperf_input.cpp; null where gperf was not there to
// generate it); and the bound, what any lookup within the read bound pays when told the row: the
// name's length, bounded by the longest name, then one comparison. print_index_facts prints what
// the compiler found for the table's index.
struct BenchTable {
  const char* name;
  const vesk_mapper::vesk_mapper_entry* rows;
  std::size_t count;
  NameLookup library;
  NameLookup plain_scan;
  NameLookup gperf;
  ToldLookup bound;
  void (*print_index_facts)(const char* table_name);
};

// The tables of VESK_BENCH_TABLES, in its order; count is set to how many.
BENCH_API const BenchTable* bench_tables(std::size_t* count) noexcept;

// The device-id lookup's floor: the same calls to dral_get_device, with the library's own names
// (as a miss asks about them), in a plain loop; it stores the row.
BENCH_API int32_t plain_loop(int32_t dev_id, const char* const* names, std::size_t count,
                             int32_t* vesk_id) noexcept;

#endif  // VESKMAPPER_BENCH_CANDIDATES_H_
