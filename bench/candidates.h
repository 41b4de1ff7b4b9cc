// SPDX-License-Identifier: Apache-2.0
// What the library's lookups are measured against, exported from a shared object of their own
// so that each is called the way the library is. "Wide" is a generated table of 256 names and
// "Variants" the shipped rows with eight variant pairs appended, as integrators edit the table;
// both are indexed by the library's own code.
#ifndef VESKMAPPER_BENCH_CANDIDATES_H_
#define VESKMAPPER_BENCH_CANDIDATES_H_

#include <cstddef>
#include <cstdint>

#include "endpoint_table.h"
#include "generated_tables.h"

#define BENCH_API extern "C" __attribute__((visibility("default")))

using Wide = generated::TableOf<256>;
using Variants = generated::ShippedThenVariantPairs<8, 3>;

// A lookup by name, and one told the one row that could match (for a miss, the row that shares
// the longest prefix with the name).
using NameLookup = int32_t (*)(const char* dev_name, int32_t* vesk_id) noexcept;
using ToldLookup = int32_t (*)(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

// The candidates for each table: a strcmp of each row in order; gperf's lookup, generated with
// the length found within the read bound (bench/gperf_input.cpp; where gperf was there to
// generate it, and -1 for every name otherwise); and the bound, what any lookup within the read
// bound pays when told the row: the name's length, bounded by the longest name, then one
// comparison. The library's own lookup over the shipped table is the exported one.
BENCH_API int32_t plain_scan(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t shipped_gperf_lookup(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t bound(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

BENCH_API int32_t wide_library(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t wide_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t wide_gperf_lookup(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t wide_bound(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

BENCH_API int32_t variants_library(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t variants_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t variants_gperf_lookup(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t variants_bound(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

// The device-id lookup's floor: the same calls to dral_get_device, with the library's own names
// (as a miss asks about them), in a plain loop; it stores the row.
BENCH_API int32_t plain_loop(int32_t dev_id, const char* const* names, std::size_t count,
                             int32_t* vesk_id) noexcept;

#endif  // VESKMAPPER_BENCH_CANDIDATES_H_
