// SPDX-License-Identifier: Apache-2.0
// A perfect hash over the table's names, computed at compile time from the table itself.
//
// The names are told apart by their length and three of their characters, so the lookup by name
// finds the caller's name's length, picks the one row that could hold it and compares once: as
// fast as comparing with the right row alone, where a scan compares with up to 21.
#ifndef VESKMAPPER_SRC_NAME_INDEX_H_
#define VESKMAPPER_SRC_NAME_INDEX_H_

#include <cstddef>
#include <cstdint>

#include "endpoint_table.h"

namespace vesk_mapper {

constexpr std::size_t name_length(const char* name) {
  std::size_t length = 0;
  while (name[length] != '\0') ++length;
  return length;
}

constexpr std::size_t shortest_name_length() {
  std::size_t shortest = kDevNameSize;
  for (const auto& entry : vesk_mapper_table) {
    if (name_length(entry.dev_name) < shortest) shortest = name_length(entry.dev_name);
  }
  return shortest;
}

constexpr std::size_t longest_name_length() {
  std::size_t longest = 0;
  for (const auto& entry : vesk_mapper_table) {
    if (name_length(entry.dev_name) > longest) longest = name_length(entry.dev_name);
  }
  return longest;
}

inline constexpr std::size_t kShortestName = shortest_name_length();
inline constexpr std::size_t kLongestName = longest_name_length();
inline constexpr std::size_t kSlotCount = 64;
inline constexpr uint8_t kNoRow = 0xff;

// Reads name[0], name[length / 2] and name[length - 2], all before the terminator for any length
// from 2 up. If an edit of the table makes two names share a slot, the build fails below: then
// change the multipliers (or kSlotCount) until it passes again.
constexpr std::size_t name_slot(const char* name, std::size_t length) {
  const auto at = [name](std::size_t i) {
    return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
  };
  return (length + 5 * at(0) + 3 * at(length / 2) + at(length - 2)) % kSlotCount;
}

struct NameIndex {
  uint8_t row_of_slot[kSlotCount];
};

constexpr NameIndex build_name_index() {
  NameIndex index{};
  for (auto& row : index.row_of_slot) row = kNoRow;
  for (std::size_t row = 0; row < kRowCount; ++row) {
    const char* name = vesk_mapper_table[row].dev_name;
    index.row_of_slot[name_slot(name, name_length(name))] = static_cast<uint8_t>(row);
  }
  return index;
}

inline constexpr NameIndex kNameIndex = build_name_index();

namespace index_checks {

// Every row is found in its own slot; as each slot holds one row, no two rows share one.
constexpr bool every_row_in_its_own_slot() {
  for (std::size_t row = 0; row < kRowCount; ++row) {
    const char* name = vesk_mapper_table[row].dev_name;
    if (kNameIndex.row_of_slot[name_slot(name, name_length(name))] != row) return false;
  }
  return true;
}

constexpr std::size_t occupied_slots() {
  std::size_t occupied = 0;
  for (const uint8_t row : kNameIndex.row_of_slot) occupied += row != kNoRow ? 1 : 0;
  return occupied;
}

}  // namespace index_checks

static_assert(kShortestName >= 2, "name_slot reads name[length - 2]");
static_assert(kRowCount < kNoRow, "row numbers fit the index beside kNoRow");
static_assert(index_checks::every_row_in_its_own_slot(), "every name hashes to a slot of its own");
static_assert(index_checks::occupied_slots() == kRowCount, "no two names share a slot");

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_NAME_INDEX_H_
