// SPDX-License-Identifier: Apache-2.0
// The lookup by name, as it runs at every call: the name's hash picks the one row that could
// hold it, and one comparison decides. The index the hash reads is found and proven by the
// compiler for each table (index_search.h).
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

// Each word of a name, and its length, enters the hash under a key of its own drawn from the
// seed, so two distinct names hash alike for a small share of seeds, never for all. Keys are odd
// (odd seeds, an even step), so each is its own multiplier; multiplying carries every bit of a
// word into the top bits of its term, and the top bits of the sum pick the slot.
constexpr uint64_t keyed(uint64_t word, uint64_t key) { return (word ^ key) * key; }
inline constexpr uint64_t kKeyStep = 0x9e3779b97f4a7c16;

// A name of size bytes, its characters and terminator, is read a word at a time, the last word
// ending at the terminator and overlapping the one before; one shorter than a word as two
// overlapping halves (size four or more). So every byte is read, and nothing outside [0, size).
constexpr uint64_t name_hash(const char* name, size_t length, uint64_t seed) {
  const size_t size = length + 1;
  const uint64_t sum = keyed(length, seed);
  if (size < kWord) {
    return sum + keyed(half_at(name) | (half_at(name + size - 4) << 32), seed + kKeyStep);
  }
  uint64_t key = seed + kKeyStep;
  uint64_t words = keyed(word_at(name + size - kWord), key);
  for (size_t offset = 0; offset + kWord < size; offset += kWord) {
    key += kKeyStep;
    words += keyed(word_at(name + offset), key);
  }
  return sum + words;
}

constexpr unsigned log2_of(size_t power_of_two) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < power_of_two) ++bits;
  return bits;
}

// Holds any value below kLimit, and its type's largest value as "none".
template <size_t kLimit>
using SmallestIndexType = typename Choose<(kLimit < 0xff), uint8_t, uint16_t>::Type;

// The hash's top bits are a slot; with two levels (kBuckets > 1) they pick a bucket, and the
// bucket's displacement, XORed into the next bits, a slot.
template <size_t kBuckets, size_t kSlots, size_t kRows>
struct NameIndex {
  static_assert((kBuckets & (kBuckets - 1)) == 0, "buckets: a power of two");
  static_assert(kSlots >= kBuckets && (kSlots & (kSlots - 1)) == 0, "slots: a power of two");
  using Row = SmallestIndexType<kRows>;
  using Displacement = SmallestIndexType<kSlots>;
  static constexpr Row kNoRow = largest_value<Row>();
  static constexpr unsigned kBucketBits = log2_of(kBuckets);
  static constexpr unsigned kSlotBits = log2_of(kSlots);

  Displacement displacement[kBuckets];  // unused with one level
  Row row_of_slot[kSlots];

  static constexpr size_t bucket_of(uint64_t hash) {
    if constexpr (kBuckets == 1) {
      return 0;
    } else {
      return hash >> (64 - kBucketBits);
    }
  }
  static constexpr size_t slot_hash(uint64_t hash) {
    return (hash >> (64 - kBucketBits - kSlotBits)) & (kSlots - 1);
  }
  constexpr size_t slot_of(uint64_t hash) const {
    if constexpr (kBuckets == 1) {
      return slot_hash(hash);
    } else {
      return slot_hash(hash) ^ displacement[bucket_of(hash)];
    }
  }
};

// A table's index and the facts a lookup needs (kShortest, kLongest, kShape, kIndex);
// defined, with its proofs, in index_search.h. kFirstSeed lets tests build the same table's
// index with other parameters.
template <const auto& table, size_t kFirstSeed = 0>
struct IndexFor;

// Whether the first size bytes (four or more) of a and b are equal, read as name_hash reads
// them, so that nothing outside [0, size) is read.
inline bool equal_bytes(const char* a, const char* b, size_t size) {
  if (size < kWord) {
    return (half_at(a) ^ half_at(b)) == 0 && (half_at(a + size - 4) ^ half_at(b + size - 4)) == 0;
  }
  uint64_t differ = word_at(a + size - kWord) ^ word_at(b + size - kWord);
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

// The row of table whose name is name, or nullptr. Reads at most the longest name and the byte
// after it, and no byte past name's terminator.
template <const auto& table, size_t kFirstSeed = 0>
inline const vesk_mapper_entry* find_entry(const char* name) {
  using Found = IndexFor<table, kFirstSeed>;
  // A longer name is unknown whatever follows, so no more is read than the longest name and
  // the byte after it. That byte is read on its own, which spares strnlen a second pass over a
  // name of exactly the longest length. A name shorter than the shortest is unknown too, and is
  // never hashed, whose reads need four bytes or more.
  const size_t length = strnlen(name, Found::kLongest);
  if (length < Found::kShortest) return nullptr;
  if (length == Found::kLongest && name[Found::kLongest] != '\0') return nullptr;
  const auto row =
      Found::kIndex.row_of_slot[Found::kIndex.slot_of(name_hash(name, length, Found::kShape.seed))];
  if (row == Found::Index::kNoRow || !is_name_of_row<table>(name, length, row)) return nullptr;
  return &table[row];
}

// The lookup by name over table, as the library exports it: 0 and the row's vesk ID through
// vesk_id (unless it is null) for a name of the table, -1 and nothing stored otherwise.
template <const auto& table>
inline int32_t vesk_id_of_name(const char* dev_name, int32_t* vesk_id) {
  if (dev_name == nullptr) return -1;
  const vesk_mapper_entry* entry = find_entry<table>(dev_name);
  if (entry == nullptr) return -1;
  if (vesk_id != nullptr) *vesk_id = entry->vesk_id;
  return 0;
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_NAME_INDEX_H_
