// SPDX-License-Identifier: Apache-2.0
// What the library's lookups are measured against, exported from a shared object of their own
// so that each is called the way the library is. "Wide" is a generated table of 256 names,
// indexed by the library's own code.
#ifndef VESKMAPPER_BENCH_CANDIDATES_H_
#define VESKMAPPER_BENCH_CANDIDATES_H_

#include <cstddef>
#include <cstdint>

#include "endpoint_table.h"
#include "generated_tables.h"

#define BENCH_API extern "C" __attribute__((visibility("default")))

using NameLookup = int32_t (*)(const char* dev_name, int32_t* vesk_id) noexcept;
// The floor: told the one row that could match, it reads the name once, bounded, and compares.
using FloorLookup = int32_t (*)(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

using Wide = generated::TableOf<256>;

BENCH_API int32_t plain_scan(const char* dev_name, int32_t* vesk_id) noexcept;  // strcmp each row
BENCH_API int32_t hash_map(const char* dev_name, int32_t* vesk_id) noexcept;    // unordered_map
BENCH_API int32_t floor_of_table(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

BENCH_API int32_t wide_library(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t wide_plain_scan(const char* dev_name, int32_t* vesk_id) noexcept;
BENCH_API int32_t wide_floor(const char* dev_name, std::size_t row, int32_t* vesk_id) noexcept;

// The device-id lookup's floor: the same calls to dral_get_device in a plain loop.
BENCH_API int32_t plain_loop(int32_t dev_id, int32_t* vesk_id) noexcept;

#endif  // VESKMAPPER_BENCH_CANDIDATES_H_
