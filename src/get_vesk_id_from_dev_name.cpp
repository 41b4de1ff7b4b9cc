// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "endpoint_table.h"
#include "name_index.h"
#include "vesk_mapper.h"

using vesk_mapper::kFound;
using vesk_mapper::kLongestName;
using vesk_mapper::kNameIndex;
using vesk_mapper::kNoRow;
using vesk_mapper::kNotFound;
using vesk_mapper::kShortestName;
using vesk_mapper::name_slot;
using vesk_mapper::vesk_mapper_table;

namespace {

constexpr std::size_t kWord = sizeof(uint64_t);

uint64_t word_at(const char* bytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, kWord);
  return word;
}

// Whether the first size bytes of a and b are equal, for kWord <= size: a word at a time, the
// last word overlapping the ones before, so that nothing outside [0, size) is read.
bool equal_bytes(const char* a, const char* b, std::size_t size) {
  static_assert(kShortestName + 1 >= kWord, "every compared name fills a word");
  uint64_t differ = word_at(a + size - kWord) ^ word_at(b + size - kWord);
  for (std::size_t i = 0; i + kWord < size; i += kWord) differ |= word_at(a + i) ^ word_at(b + i);
  return differ == 0;
}

}  // namespace

extern "C" int32_t vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name,
                                                         int32_t* vesk_id) noexcept {
  if (dev_name == nullptr) return kNotFound;
  // No more of the caller's name is read than the longest table name and the byte after it: a
  // longer name is unknown whatever follows. That byte is read on its own, which spares
  // strnlen a second pass over a name of exactly the longest length.
  const std::size_t length = strnlen(dev_name, kLongestName);
  if (length < kShortestName) return kNotFound;
  if (length == kLongestName && dev_name[kLongestName] != '\0') return kNotFound;
  const uint8_t row = kNameIndex.row_of_slot[name_slot(dev_name, length)];
  if (row == kNoRow) return kNotFound;
  // Comparing the terminator too makes this a whole-name match.
  if (!equal_bytes(dev_name, vesk_mapper_table[row].dev_name, length + 1)) return kNotFound;
  if (vesk_id != nullptr) *vesk_id = vesk_mapper_table[row].vesk_id;
  return kFound;
}
