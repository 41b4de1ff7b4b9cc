// SPDX-License-Identifier: Apache-2.0
// Seeded random tables of audio-endpoint names, tables that nobody tuned a lookup for: each name
// a device, then a qualifier, a mode and a rate, each there or not, then a direction, drawn
// afresh for every row ("speaker_loud_48k_rx", "usb_anc_stereo_tx").
#ifndef VESKMAPPER_TESTS_SUPPORT_RANDOM_TABLES_H_
#define VESKMAPPER_TESTS_SUPPORT_RANDOM_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "endpoint_table.h"
#include "generated_tables.h"
#include "index_search.h"

namespace random_tables {

// The words of each place; an empty word leaves its place out. No word is in two places, holds
// an underscore or starts with "rx" or "tx", so that different draws make different names, none
// a prefix of another.
inline constexpr const char* kDevices[] = {
    "handset", "speaker", "headset", "earpiece", "usb",     "hdmi",    "bt",    "line",
    "dock",    "aux",     "car",     "wired",    "display", "hearing", "voice", "fmradio"};
inline constexpr const char* kQualifiers[] = {"",      "sco",  "anc",       "tty", "fluence",
                                              "quiet", "loud", "protected", "ext"};
inline constexpr const char* kModes[] = {"",     "mono",     "stereo", "endfire", "broadside",
                                         "quad", "surround", "dual",   "mic"};
inline constexpr const char* kRates[] = {"",      "8k",    "16k",   "48k",   "96k",
                                         "16bit", "24bit", "32bit", "lowlat"};
inline constexpr std::size_t kPlaceWords = std::size(kQualifiers);
static_assert(std::size(kModes) == kPlaceWords && std::size(kRates) == kPlaceWords);
inline constexpr std::uint64_t kNames =
    std::size(kDevices) * kPlaceWords * kPlaceWords * kPlaceWords * 2;

// A permutation of the numbers below 2^15, one for each seed: each step (an exclusive or, a
// multiply by an odd number, a shift folded in) is one.
inline constexpr std::uint64_t kDrawBits = 15;
static_assert(kNames <= std::uint64_t{1} << kDrawBits);
constexpr std::uint64_t permuted(std::uint64_t n, std::uint64_t seed) {
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kDrawBits) - 1;
  for (std::uint64_t round = 0; round < 3; ++round) {
    const std::uint64_t key = vesk_mapper::index_search::splitmix64(seed * 3 + round);
    n = ((n ^ key) * (key >> 32 | 1)) & kMask;
    n ^= n >> 7;
  }
  return n;
}

// Row n of the table of seed kSeed: name number permuted(n), walked on through the permutation
// until it is below kNames, so that no two rows draw the same name.
template <std::uint64_t kSeed>
constexpr vesk_mapper::vesk_mapper_entry random_row(std::size_t n) {
  std::uint64_t draw = permuted(n, kSeed);
  while (draw >= kNames) draw = permuted(draw, kSeed);
  vesk_mapper::vesk_mapper_entry row{};
  std::size_t length = 0;
  generated::append(row.dev_name, length, kDevices[draw % std::size(kDevices)]);
  draw /= std::size(kDevices);
  for (const char* const* words : {kQualifiers, kModes, kRates}) {
    const char* word = words[draw % kPlaceWords];
    draw /= kPlaceWords;
    if (*word == '\0') continue;
    generated::append(row.dev_name, length, "_");
    generated::append(row.dev_name, length, word);
  }
  generated::append(row.dev_name, length, draw == 0 ? "_rx" : "_tx");
  row.vesk_id = static_cast<int32_t>(n);
  return row;
}

// kRows rows drawn with kSeed, held to the rules.
template <std::size_t kRows, std::uint64_t kSeed>
using RandomTable = generated::Table<random_row<kSeed>, std::make_index_sequence<kRows>>;

}  // namespace random_tables

#endif  // VESKMAPPER_TESTS_SUPPORT_RANDOM_TABLES_H_
