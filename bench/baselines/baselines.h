// SPDX-License-Identifier: Apache-2.0
// The candidates the library's lookups are measured against, each exported from a shared object
// of its own so that every candidate is called the same way as the library.
#ifndef VESKMAPPER_BENCH_BASELINES_BASELINES_H_
#define VESKMAPPER_BENCH_BASELINES_BASELINES_H_

#include <cstddef>
#include <cstdint>

#define BENCH_API extern "C" __attribute__((visibility("default")))

// strcmp against each row in order.
BENCH_API int32_t plain_scan_get_vesk_id(const char* dev_name, int32_t* vesk_id) noexcept;

// std::unordered_map<std::string_view, int32_t> over the same rows.
BENCH_API int32_t hash_map_get_vesk_id(const char* dev_name, int32_t* vesk_id) noexcept;

// The floor: told the one row that could match, it reads the name once, bounded, and compares
// it with that row.
BENCH_API int32_t floor_get_vesk_id(const char* dev_name, std::size_t row,
                                    int32_t* vesk_id) noexcept;

// The device-id lookup's floor: the same calls to dral_get_device in a plain loop.
BENCH_API int32_t plain_loop_get_vesk_id_from_dev_id(int32_t dev_id, int32_t* vesk_id) noexcept;

#endif  // VESKMAPPER_BENCH_BASELINES_BASELINES_H_
