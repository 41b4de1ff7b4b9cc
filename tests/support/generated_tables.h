// SPDX-License-Identifier: Apache-2.0
// Tables of endpoints in the shipped table's style, made by the compiler, so that tests and the
// benchmark can build the library's index over tables larger than the shipped one.
#ifndef VESKMAPPER_TESTS_SUPPORT_GENERATED_TABLES_H_
#define VESKMAPPER_TESTS_SUPPORT_GENERATED_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <utility>

#include "endpoint_table.h"

namespace generated {

inline constexpr const char* kDevices[] = {
    "handset", "speaker", "headset", "earpiece", "usb_headset", "hdmi",        "bt_sco", "line_out",
    "dock",    "aux",     "car",     "wired",    "display",     "hearing_aid", "voice",  "tv"};
inline constexpr const char* kModes[] = {
    "mono", "stereo", "dual_mic_endfire", "dual_mic_broadside", "quad_mic",
    "anc",  "tty",    "surround"};
inline constexpr std::size_t kDevices_ = sizeof kDevices / sizeof kDevices[0];
inline constexpr std::size_t kModes_ = sizeof kModes / sizeof kModes[0];
// Every device, mode and direction once.
inline constexpr std::size_t kMaxRows = 2 * kDevices_ * kModes_;

constexpr void append(char* name, std::size_t& length, const char* word) {
  while (*word != '\0') name[length++] = *word++;
}

// Row n: "<device>_<mode>_rx" or "..._tx", directions alternating, devices changing fastest
// after them, so that any first n rows mix all devices.
constexpr vesk_mapper::vesk_mapper_entry entry(std::size_t n) {
  vesk_mapper::vesk_mapper_entry row{};
  std::size_t length = 0;
  append(row.dev_name, length, kDevices[(n / 2) % kDevices_]);
  append(row.dev_name, length, "_");
  append(row.dev_name, length, kModes[(n / (2 * kDevices_)) % kModes_]);
  append(row.dev_name, length, n % 2 == 0 ? "_rx" : "_tx");
  row.vesk_id = static_cast<int32_t>((n * 37) % 256);
  return row;
}

template <typename Rows>
struct Table;
template <std::size_t... kRow>
struct Table<std::index_sequence<kRow...>> {
  static constexpr vesk_mapper::vesk_mapper_entry rows[] = {entry(kRow)...};
  static_assert(vesk_mapper::table_rules::all_endpoint_names(rows), "the shipped table's style");
  static_assert(vesk_mapper::table_rules::no_name_is_prefix_of_another(rows), "unique names");
};

// The first kRows generated endpoints, as a table the index can be built over.
template <std::size_t kRows>
using TableOf = Table<std::make_index_sequence<kRows>>;

static_assert(kMaxRows == 256, "the generated tables reach 256 rows");

}  // namespace generated

#endif  // VESKMAPPER_TESTS_SUPPORT_GENERATED_TABLES_H_
