// SPDX-License-Identifier: Apache-2.0
// Tables of endpoints that keep the shipped table's rules, made by the compiler, so that tests
// and the benchmark can build the library's index over tables other than the shipped one:
// larger ones, names that differ only inside, and names shorter than a word.
#ifndef VESKMAPPER_TESTS_SUPPORT_GENERATED_TABLES_H_
#define VESKMAPPER_TESTS_SUPPORT_GENERATED_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "endpoint_table.h"
#include "index_search.h"
#include "table_rules.h"

namespace generated {

// Whether rows keep the rules the library holds every table to.
template <std::size_t kRows>
constexpr bool keeps_the_rules(const vesk_mapper::vesk_mapper_entry (&rows)[kRows]) {
  return vesk_mapper::table_rules::keeps_the_rules(rows, kRows);
}

inline constexpr const char* kDevices[] = {
    "handset", "speaker", "headset", "earpiece", "usb_headset", "hdmi",        "bt_sco", "line_out",
    "dock",    "aux",     "car",     "wired",    "display",     "hearing_aid", "voice",  "tv"};
inline constexpr const char* kModes[] = {
    "mono", "stereo", "dual_mic_endfire", "dual_mic_broadside", "quad_mic",
    "anc",  "tty",    "surround"};
inline constexpr std::size_t kDeviceCount = sizeof kDevices / sizeof kDevices[0];
inline constexpr std::size_t kModeCount = sizeof kModes / sizeof kModes[0];
// Every device, mode and direction once.
inline constexpr std::size_t kMaxRows = 2 * kDeviceCount * kModeCount;

constexpr void append(char* name, std::size_t& length, const char* word) {
  while (*word != '\0') name[length++] = *word++;
}

// Row n: "<device>_<mode>_rx" or "..._tx", directions alternating, devices changing fastest
// after them, so that any first n rows mix all devices.
constexpr vesk_mapper::vesk_mapper_entry entry(std::size_t n) {
  vesk_mapper::vesk_mapper_entry row{};
  std::size_t length = 0;
  append(row.dev_name, length, kDevices[(n / 2) % kDeviceCount]);
  append(row.dev_name, length, "_");
  append(row.dev_name, length, kModes[(n / (2 * kDeviceCount)) % kModeCount]);
  append(row.dev_name, length, n % 2 == 0 ? "_rx" : "_tx");
  row.vesk_id = static_cast<int32_t>((n * 37) % 256);
  return row;
}

// Rows make(0) to make(kRows - 1), as a table the index can be built over (a type whose member
// rows is the table), held to the rules.
using MakeRow = vesk_mapper::vesk_mapper_entry (*)(std::size_t);
template <MakeRow make, typename Rows>
struct Table;
template <MakeRow make, std::size_t... kRow>
struct Table<make, std::index_sequence<kRow...>> {
  static constexpr vesk_mapper::vesk_mapper_entry rows[] = {make(kRow)...};
  static_assert(keeps_the_rules(rows), "the shipped table's rules");
};

// The first kRows generated endpoints.
template <std::size_t kRows>
using TableOf = Table<entry, std::make_index_sequence<kRows>>;

// Names of one length that differ only in bytes well inside them, between any words a hash
// might sample: "speaker_aaaa_protected_feedback_mono_rx", "speaker_aaab_...", and so on.
constexpr vesk_mapper::vesk_mapper_entry inner_difference(std::size_t n) {
  vesk_mapper::vesk_mapper_entry row{};
  std::size_t length = 0;
  append(row.dev_name, length, "speaker_");
  for (std::size_t digit = 4; digit-- > 0;) {
    row.dev_name[length++] = static_cast<char>('a' + (n >> (2 * digit)) % 4);
  }
  append(row.dev_name, length, "_protected_feedback_mono_rx");
  row.vesk_id = static_cast<int32_t>(n);
  return row;
}
// 256 names of 39 characters that differ only in characters 8 to 11.
using SameLengthInnerDifferences = Table<inner_difference, std::make_index_sequence<256>>;

// Names picked to break a hash rather than made by it: four 24-character names that differ only
// in the last byte of their first two words (bit 62 of each), so that each pair differs in the
// same or in opposite directions. A keyed multiply of 64-bit words carries such a difference
// upward only, and one of the pairs hashed alike under every seed.
inline constexpr vesk_mapper::vesk_mapper_entry kTopBitNames[] = {{"speaker3_stereo3_left_rx", 1},
                                                                  {"speakers_stereos_left_rx", 2},
                                                                  {"speaker3_stereos_left_rx", 3},
                                                                  {"speakers_stereo3_left_rx", 4}};
static_assert(keeps_the_rules(kTopBitNames));
struct TopBitNames {
  static constexpr const auto& rows = kTopBitNames;
};

// The shipped table with those four names after it, as an integrator would append them.
constexpr vesk_mapper::vesk_mapper_entry shipped_then_top_bit_names(std::size_t n) {
  constexpr std::size_t kShipped = std::size(vesk_mapper::vesk_mapper_table);
  return n < kShipped ? vesk_mapper::vesk_mapper_table[n] : kTopBitNames[n - kShipped];
}
using ShippedThenTopBitNames = Table<
    shipped_then_top_bit_names,
    std::make_index_sequence<std::size(vesk_mapper::vesk_mapper_table) + std::size(kTopBitNames)>>;

// 79-character names that differ only in bytes 39 and 47, the last bytes of two words: a
// difference that moves only the top bits of a multiply of whole words.
constexpr vesk_mapper::vesk_mapper_entry top_byte_difference(std::size_t n) {
  vesk_mapper::vesk_mapper_entry row{};
  std::size_t length = 0;
  for (; length < 76; ++length) row.dev_name[length] = 'w';
  append(row.dev_name, length, "_rx");
  row.dev_name[39] = static_cast<char>('a' + n / 16);
  row.dev_name[47] = static_cast<char>('a' + n % 16);
  row.vesk_id = static_cast<int32_t>(n);
  return row;
}
using TopByteDifferences = Table<top_byte_difference, std::make_index_sequence<256>>;

// Names of four to seven characters, shorter than the eight-byte word a hash reads at a time.
inline constexpr vesk_mapper::vesk_mapper_entry kShortNames[] = {
    {"fm_rx", 1},  {"fm_tx", 2},    {"usb_rx", 3},  {"usb_tx", 4}, {"aux_rx", 5},
    {"aux_tx", 6}, {"a1_rx", 7},    {"b_rx", 8},    {"b_tx", 9},   {"c9_tx", 10},
    {"lo_rx", 11}, {"hdmi_rx", 12}, {"line_tx", 13}};
static_assert(keeps_the_rules(kShortNames));
struct ShortNames {
  static constexpr const auto& rows = kShortNames;
};

// Names each one character longer than the one before, across the length of a word: the
// longest last, by one.
inline constexpr vesk_mapper::vesk_mapper_entry kLengthsRisingByOne[] = {
    {"a_rx", 1},     {"bb_rx", 2},     {"ccc_rx", 3},     {"dddd_rx", 4},
    {"eeeee_rx", 5}, {"ffffff_rx", 6}, {"ggggggg_rx", 7}, {"hhhhhhhh_rx", 8}};
static_assert(keeps_the_rules(kLengthsRisingByOne));
struct LengthsRisingByOne {
  static constexpr const auto& rows = kLengthsRisingByOne;
};

// Eleven names that keep the rules, appended to the shipped table: picked, against a hash of
// whole names, so that no seed of a fixed list gave every name a slot of its own.
inline constexpr vesk_mapper::vesk_mapper_entry kElevenAgainstFixedSeeds[] = {
    {"ble_pro_32bit_mono_ext_rx", 101},
    {"headset_fluence_32bit_16bit_4_tx", 102},
    {"voip_broadside_nb_nb_broadside_tx", 103},
    {"tv_aux2_wb_agc_tx", 104},
    {"hdmi_cancel_pro_96k_sense_pro_rx", 105},
    {"anc_quiet_nb_record_pro_near_rx", 106},
    {"bt_quiet_main_2_tx", 107},
    {"bus_camcorder_hifi_latency_feedback_cancel_rx", 108},
    {"hac_vr_right_fluence_tx", 109},
    {"fmradio_protected_48k_buffer_broadside_loop_rx", 110},
    {"telephony_loud_mic_2_hifi_compress_rx", 111}};
constexpr vesk_mapper::vesk_mapper_entry shipped_then_eleven(std::size_t n) {
  constexpr std::size_t kShipped = std::size(vesk_mapper::vesk_mapper_table);
  return n < kShipped ? vesk_mapper::vesk_mapper_table[n] : kElevenAgainstFixedSeeds[n - kShipped];
}
using ShippedThenEleven =
    Table<shipped_then_eleven, std::make_index_sequence<std::size(vesk_mapper::vesk_mapper_table) +
                                                        std::size(kElevenAgainstFixedSeeds)>>;

// The 21 rows the library shipped with, kept here as they were, so that what the tests and the
// benchmark build over them stays put when the library's own table is edited.
inline constexpr vesk_mapper::vesk_mapper_entry kShippedRows[] = {
    {"handset_rx", 7},
    {"handset_tx", 4},
    {"speaker_stereo_rx", 15},
    {"speaker_mono_tx", 11},
    {"headset_stereo_rx", 10},
    {"headset_mono_tx", 8},
    {"fmradio_handset_rx", 255},
    {"fmradio_headset_rx", 255},
    {"fmradio_speaker_rx", 255},
    {"handset_dual_mic_endfire_tx", 6},
    {"speaker_dual_mic_endfire_tx", 13},
    {"handset_dual_mic_broadside_tx", 5},
    {"speaker_dual_mic_broadside_tx", 12},
    {"tty_headset_mono_rx", 17},
    {"tty_headset_mono_tx", 16},
    {"bt_sco_rx", 22},
    {"bt_sco_tx", 21},
    {"headset_stereo_speaker_stereo_rx", 10},
    {"fmradio_stereo_tx", 255},
    {"hdmi_stereo_rx", 18},
    {"anc_headset_stereo_rx", 26}};
struct ShippedRows {
  static constexpr const auto& rows = kShippedRows;
};

// Names as integrators add them: variants of one length that differ in one token in their
// middle ("..._mic1_..." and "..._mic2_...", "48k" and "96k", "16bit" and "24bit"), among
// words of the shipped table. Pair pair of the family seed: one to three words, the token, up
// to two words, and a direction, all drawn from splitmix64.
inline constexpr const char* kWords[] = {"handset", "speaker", "headset",   "fmradio", "dual",
                                         "mic",     "endfire", "broadside", "tty",     "mono",
                                         "stereo",  "bt",      "sco",       "hdmi",    "anc"};
inline constexpr const char* kVariants[][2] = {
    {"mic1", "mic2"}, {"48k", "96k"}, {"16bit", "24bit"}, {"left", "rght"}};
using vesk_mapper::index_search::splitmix64;  // the search's own sequence
// Numbers below count, one after another, from one draw.
struct Draw {
  std::uint64_t left;
  constexpr std::size_t operator()(std::uint64_t count) {
    const std::uint64_t taken = left % count;
    left /= count;
    return static_cast<std::size_t>(taken);
  }
};
constexpr vesk_mapper::vesk_mapper_entry variant_row(std::uint64_t seed, std::size_t pair,
                                                     std::size_t which) {
  vesk_mapper::vesk_mapper_entry row{};
  std::size_t length = 0;
  Draw take{splitmix64(seed * 4096 + pair)};
  const std::size_t before = 1 + take(3);
  const std::size_t after = take(3);
  const char* const variant = kVariants[take(std::size(kVariants))][which];
  for (std::size_t i = 0; i < before; ++i) {
    append(row.dev_name, length, kWords[take(std::size(kWords))]);
    append(row.dev_name, length, "_");
  }
  append(row.dev_name, length, variant);
  for (std::size_t i = 0; i < after; ++i) {
    append(row.dev_name, length, "_");
    append(row.dev_name, length, kWords[take(std::size(kWords))]);
  }
  append(row.dev_name, length, take(2) == 0 ? "_rx" : "_tx");
  row.vesk_id = static_cast<int32_t>(200 + 2 * pair + which);
  return row;
}

// The shipped rows with kPairs variant pairs of the family kSeed appended.
template <std::uint64_t kSeed>
constexpr vesk_mapper::vesk_mapper_entry shipped_then_variants(std::size_t n) {
  constexpr std::size_t kShipped = std::size(kShippedRows);
  return n < kShipped ? kShippedRows[n]
                      : variant_row(kSeed, (n - kShipped) / 2, (n - kShipped) % 2);
}
template <std::size_t kPairs, std::uint64_t kSeed>
using ShippedThenVariantPairs =
    Table<shipped_then_variants<kSeed>,
          std::make_index_sequence<std::size(kShippedRows) + 2 * kPairs>>;

// Seven characters in the shortest name, which with its terminator make one word, the fewest
// that a key reads a word at a time: the edge between the lookup's two ways of reading a name.
inline constexpr vesk_mapper::vesk_mapper_entry kShortestSeven[] = {
    {"hdmi_rx", 1}, {"line_tx", 2}, {"handset_rx", 3}, {"speaker_rx", 4}, {"headset_stereo_rx", 5}};
static_assert(keeps_the_rules(kShortestSeven));
struct ShortestSeven {
  static constexpr const auto& rows = kShortestSeven;
};

static_assert(kMaxRows == 256, "the generated tables reach 256 rows");

}  // namespace generated

#endif  // VESKMAPPER_TESTS_SUPPORT_GENERATED_TABLES_H_
