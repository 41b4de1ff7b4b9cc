// SPDX-License-Identifier: Apache-2.0
// The lookup by name, as it runs at every call: the name's hash picks the one row that could
// hold it, and one comparison decides. The index that the hash reads (its keys and slots) is
// found and proven by the compiler for each table (index_search.h); this file needs none of it.
#ifndef VESKMAPPER_SRC_NAME_INDEX_H_
#define VESKMAPPER_SRC_NAME_INDEX_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"

namespace vesk_mapper {

inline constexpr size_t kWord = sizeof(uint64_t);

// Little-endian loads, written out byte by byte so that they stay constexpr; compilers turn
// each into one load.
constexpr uint64_t byte_at(const char* bytes, unsigned i) {
  return uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
}
constexpr uint64_t half_at(const char* bytes) {
  return byte_at(bytes, 0) | byte_at(bytes, 1) | byte_at(bytes, 2) | byte_at(bytes, 3);
}
constexpr uint64_t word_at(const char* bytes) {
  return half_at(bytes) | (half_at(bytes + 4) << 32);
}

// The words of a name that a hash reads: one word at offsets 0, 8, ... and a last word that
// ends at the terminator, overlapping the one before; one word made of two overlapping halves
// for a name shorter than a word. So every byte is read, and nothing outside the name and its
// terminator.
constexpr size_t words_of(size_t length) {
  return length + 1 < kWord ? 1 : (length + kWord) / kWord;
}

// One NH term: the word's two 32-bit halves, each plus its own key (the halves of keys) modulo
// 2^32, multiplied into 64 bits: one 32x32->64 multiply on 32-bit and 64-bit Arm alike.
constexpr uint64_t nh_term(uint64_t word, uint64_t keys) {
  const uint64_t low = static_cast<uint32_t>(word + keys);
  const uint64_t high = static_cast<uint32_t>((word >> 32) + (keys >> 32));
  return low * high;
}

// NH over the words of a name of this length (four or more), the last word's terminator byte
// replaced by the length, two keys a word.
//
// Why two distinct names hash alike for a small share of keys only, whatever the table:
// - The words, with the length in place of the terminator, tell the name: so distinct names
//   give distinct strings of words, and names of one length strings of one length.
// - Two distinct strings of the same number of words: NH is 2^-32-almost-universal there, over
//   uniform keys (UMAC: Black, Halevi, Krawczyk, Krovetz and Rogaway, CRYPTO 1999).
// - Strings of different numbers of words: fix every key but the longer one's last two. Then
//   the hashes agree only where (a + k1)(b + k2), two 32-bit factors, equals one value, which
//   at most 2^33 of the 2^64 key pairs give: a share of 2^-31 at most.
// No key is special, and no byte of a name escapes a multiply whose both factors are keyed.
constexpr uint64_t name_hash(const char* name, size_t length, const uint64_t* keys) {
  const size_t size = length + 1;
  if (size < kWord) {
    return nh_term(half_at(name) | ((half_at(name + size - 4) | length << 24) << 32), keys[0]);
  }
  uint64_t sum = 0;
  size_t offset = 0;
  for (; offset + kWord < size; offset += kWord) {
    sum += nh_term(word_at(name + offset), keys[offset / kWord]);
  }
  return sum + nh_term(word_at(name + size - kWord) | uint64_t{length} << 56, keys[offset / kWord]);
}

constexpr unsigned log2_of(size_t power_of_two) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < power_of_two) ++bits;
  return bits;
}

// Holds any value below kLimit, and its type's largest value as "none".
template <size_t kLimit>
using SmallestIndexType = typename Choose<(kLimit < 0xff), uint8_t, uint16_t>::Type;

// A name's slot: the top bits of its hash times an odd multiplier pick a bucket and, XORed with
// the bucket's displacement, a slot (one level: kBuckets is 1, and they pick the slot). For two
// distinct hashes, those top b bits agree for at most 2^(1-b) of the odd multipliers
// (multiply-shift: Dietzfelbinger, Hagerup, Katajainen and Penttonen, 1997).
template <size_t kWords, size_t kBuckets, size_t kSlots, size_t kRows>
struct NameIndex {
  static_assert((kBuckets & (kBuckets - 1)) == 0, "buckets: a power of two");
  static_assert(kSlots >= kBuckets && (kSlots & (kSlots - 1)) == 0, "slots: a power of two");
  using Row = SmallestIndexType<kRows>;
  using Displacement = SmallestIndexType<kSlots>;
  static constexpr Row kNoRow = largest_value<Row>();
  static constexpr size_t kBucketCount = kBuckets;
  static constexpr size_t kSlotCount = kSlots;
  static constexpr unsigned kBucketBits = log2_of(kBuckets);
  static constexpr unsigned kSlotBits = log2_of(kSlots);

  uint64_t keys[kWords];  // NH's, a pair a word of the longest name, the low half's first
  uint64_t multiplier;    // odd
  Displacement displacement[kBuckets];  // unused with one level
  Row row_of_slot[kSlots];

  constexpr uint64_t hash(const char* name, size_t length) const {
    return name_hash(name, length, keys);
  }
  constexpr size_t bucket_of(uint64_t hash) const {
    if constexpr (kBuckets == 1) {
      return 0;
    } else {
      return (hash * multiplier) >> (64 - kBucketBits);
    }
  }
  constexpr size_t slot_hash(uint64_t hash) const {
    return ((hash * multiplier) >> (64 - kBucketBits - kSlotBits)) & (kSlots - 1);
  }
  constexpr size_t slot_of(uint64_t hash) const {
    if constexpr (kBuckets == 1) {
      return slot_hash(hash);
    } else {
      return slot_hash(hash) ^ displacement[bucket_of(hash)];
    }
  }
};

// Whether the first size bytes (four or more) of a and b are equal, read as name_hash reads
// them, so that nothing outside [0, size) is read.
inline bool equal_bytes(const char* a, const char* b, size_t size) {
  if (size < kWord) {
    return (half_at(a) ^ half_at(b)) == 0 && (half_at(a + size - 4) ^ half_at(b + size - 4)) == 0;
  }
  // The last word holds the terminator: most names of another length differ there already.
  if (word_at(a + size - kWord) != word_at(b + size - kWord)) return false;
  uint64_t differ = 0;
  for (size_t i = 0; i + kWord < size; i += kWord) differ |= word_at(a + i) ^ word_at(b + i);
  return differ == 0;
}

// Whether name, of this length (four or more), is the name of table's row: the comparison that
// decides every lookup, whichever row the index picked. Comparing the terminator too makes it a
// whole-name match.
template <const auto& table>
inline bool is_name_of_row(const char* name, size_t length, size_t row) {
  return equal_bytes(name, table[row].dev_name, length + 1);
}

// The row of table whose name is name, or nullptr, through Found: the index of table
// (Found::kIndex) and the lengths of its shortest and longest names (Found::kShortest,
// Found::kLongest). Reads at most the longest name and the byte after it, and no byte past
// name's terminator.
template <const auto& table, typename Found>
inline const vesk_mapper_entry* find_entry(const char* name) {
  // A longer name is unknown whatever follows, so no more is read than the longest name and
  // the byte after it. That byte is read on its own, which spares strnlen a second pass over a
  // name of exactly the longest length. A name shorter than the shortest is unknown too, and is
  // never hashed, whose reads need four bytes or more.
  const size_t length = strnlen(name, Found::kLongest);
  if (length < Found::kShortest) return nullptr;
  if (length == Found::kLongest && name[Found::kLongest] != '\0') return nullptr;
  const auto& index = Found::kIndex;
  const auto row = index.row_of_slot[index.slot_of(index.hash(name, length))];
  if (row == index.kNoRow || !is_name_of_row<table>(name, length, row)) return nullptr;
  return &table[row];
}

// The lookup by name over table, as the library exports it: 0 and the row's vesk ID through
// vesk_id (unless it is null) for a name of the table, -1 and nothing stored otherwise.
template <const auto& table, typename Found>
inline int32_t vesk_id_of_name(const char* dev_name, int32_t* vesk_id) {
  if (dev_name == nullptr) return -1;
  const vesk_mapper_entry* entry = find_entry<table, Found>(dev_name);
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_NAME_INDEX_H_
