// SPDX-License-Identifier: Apache-2.0
// The lookup by name, as it runs at every call. Two words of the name (the last, which holds
// its length, and one at an offset fixed for the table) pick the one row that could hold it, and
// one comparison decides. The index they read is found and proven by the compiler for each table
// (index_search.h). A table whose rows no two words can part is searched in name order instead.
#ifndef VESKMAPPER_SRC_NAME_INDEX_H_
#define VESKMAPPER_SRC_NAME_INDEX_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"

namespace vesk_mapper {

inline constexpr size_t kWord = sizeof(uint64_t);

// Little-endian loads of four bytes: one load each in the lookup (RuntimeLoad), written out byte
// by byte for the compiler's search, which runs in constant evaluation (index_search.h). Both
// read the same value only on a little-endian machine, as every Android ABI is.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "names are read as little-endian words");
struct RuntimeLoad {
  static uint32_t half(const char* bytes) {
    uint32_t half = 0;
    memcpy(&half, bytes, sizeof half);
    return half;
  }
};

// What the index reads of a name of this length (four or more): the last word, ending at the
// terminator, with the length in the terminator's byte, and the word at offset sample, or at the
// last word's where the name is too short for that. A name shorter than a word is read whole as
// two overlapping halves, with its length. So nothing outside the name and its terminator is
// read, and names of different lengths never share a key.
struct NameKey {
  uint32_t last_low;
  uint32_t last_high;
  uint32_t sampled_low;
  uint32_t sampled_high;
};

template <typename Load, bool kMayBeShort>
constexpr NameKey key_of(const char* name, size_t length, size_t sample) {
  const size_t size = length + 1;
  const uint32_t length_byte = static_cast<uint32_t>(length) << 24;
  if (kMayBeShort && size < kWord) {
    return {Load::half(name), Load::half(name + size - 4) | length_byte, 0, 0};
  }
  const size_t last = size - kWord;
  const char* sampled = name + (sample < last ? sample : last);
  return {Load::half(name + last), Load::half(name + last + 4) | length_byte, Load::half(sampled),
          Load::half(sampled + 4)};
}

// One NH term: a word's two 32-bit halves, each plus its own key (the halves of keys) modulo
// 2^32, multiplied into 64 bits: one 32x32->64 multiply on 32-bit and 64-bit Arm alike.
constexpr uint64_t nh_term(uint32_t low, uint32_t high, uint64_t keys) {
  return uint64_t{static_cast<uint32_t>(low + keys)} * static_cast<uint32_t>(high + (keys >> 32));
}

constexpr unsigned log2_of(size_t power_of_two) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < power_of_two) ++bits;
  return bits;
}

// Holds any value below kLimit.
template <size_t kLimit>
using SmallestIndexType = typename Choose<(kLimit <= 0x100), uint8_t, uint16_t>::Type;

// A key's slot: NH over its two words, two keys a word (UMAC: Black, Halevi, Krawczyk, Krovetz
// and Rogaway, CRYPTO 1999), then the top bits of that times an odd multiplier pick a bucket
// and, XORed with the bucket's displacement, a slot (one level: kBuckets is 1, and they pick the
// slot). For distinct keys, the NH sums agree for at most 2^-32 of the keys, and distinct sums
// share their top b bits for at most 2^(1-b) of the multipliers (multiply-shift: Dietzfelbinger,
// Hagerup, Katajainen and Penttonen, 1997). A slot that no row's key picks holds any row: the
// comparison turns away every name that lands there.
template <size_t kBuckets, size_t kSlots, size_t kRows>
struct NameIndex {
  static_assert((kBuckets & (kBuckets - 1)) == 0, "buckets: a power of two");
  static_assert(kSlots >= kBuckets && (kSlots & (kSlots - 1)) == 0, "slots: a power of two");
  using Row = SmallestIndexType<kRows>;
  using Displacement = SmallestIndexType<kSlots>;
  static constexpr size_t kBucketCount = kBuckets;
  static constexpr size_t kSlotCount = kSlots;
  static constexpr unsigned kBucketBits = log2_of(kBuckets);
  static constexpr unsigned kSlotBits = log2_of(kSlots);

  uint64_t keys[2];     // NH's for the last word and the sampled one, the low half's first
  uint64_t multiplier;  // odd
  size_t sample;        // the offset of the sampled word
  Displacement displacement[kBuckets];  // unused with one level
  Row row_of_slot[kSlots];

  constexpr uint64_t hash(NameKey key) const {
    return nh_term(key.last_low, key.last_high, keys[0]) +
           nh_term(key.sampled_low, key.sampled_high, keys[1]);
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

inline __attribute__((always_inline)) uint64_t word_at(const char* bytes) {
  uint64_t word = 0;
  memcpy(&word, bytes, sizeof word);
  return word;
}

// The bits in which words 0 to kWords - 1 of a and b differ, each at offset 8 i or, past that,
// at last: written out word by word, as no compiler at -O2 unrolls a loop of them all.
template <size_t kWords>
struct WordsDiffer {
  static inline __attribute__((always_inline)) uint64_t in(const char* a, const char* b,
                                                           size_t last) {
    constexpr size_t kAt = (kWords - 1) * kWord;
    const size_t offset = kAt < last ? kAt : last;
    return WordsDiffer<kWords - 1>::in(a, b, last) | (word_at(a + offset) ^ word_at(b + offset));
  }
};
template <>
struct WordsDiffer<0> {
  static uint64_t in(const char* /*a*/, const char* /*b*/, size_t /*last*/) { return 0; }
};

// Whether the first size bytes of a and b are equal, size being four or more, and at most
// kWords words: the last word, ending at size, then the words at 0, 8, ..., each clamped to end
// at size, so that nothing outside [0, size) is read and no branch but the first depends on the
// name. A name shorter than a word is read as two halves.
template <size_t kWords, bool kMayBeShort>
inline __attribute__((always_inline)) bool equal_bytes(const char* a, const char* b, size_t size) {
  if (kMayBeShort && size < kWord) {
    return RuntimeLoad::half(a) == RuntimeLoad::half(b) &&
           RuntimeLoad::half(a + size - 4) == RuntimeLoad::half(b + size - 4);
  }
  // The last word holds the terminator: a name of another length, or most misses of this one,
  // differ there already, and are turned away before the other words are read.
  const size_t last = size - kWord;
  if (word_at(a + last) != word_at(b + last)) return false;
  return WordsDiffer<kWords - 1>::in(a, b, last) == 0;
}

// The row of Table whose name is name, or nullptr, through the facts the compiler found of the
// table (IndexFor): the lengths of its shortest and longest names (Facts::kShortest,
// Facts::kLongest), and either its index (Facts::kIndex, where Facts::kIndexed) or its rows in
// name order (Facts::kByName.rows). Reads at most the longest name and the byte after it, and no
// byte past name's terminator.
template <typename Table, typename Facts>
inline __attribute__((always_inline)) const vesk_mapper_entry* find_entry(const char* name) {
  // A longer name is unknown whatever follows, so no more is read than the longest name and
  // the byte after it. That byte is read on its own, which spares strnlen a second pass over a
  // name of exactly the longest length. A name shorter than the shortest is unknown too, and is
  // never read as a key, which needs four bytes or more.
  const size_t length = strnlen(name, Facts::kLongest);
  if (length < Facts::kShortest) return nullptr;
  if (length == Facts::kLongest && name[Facts::kLongest] != '\0') return nullptr;
  // Comparing the terminator too makes each comparison a whole-name match.
  if constexpr (Facts::kIndexed) {
    constexpr bool kMayBeShort = Facts::kShortest + 1 < kWord;
    constexpr size_t kWords = (Facts::kLongest + kWord) / kWord;
    const auto& index = Facts::kIndex;
    const NameKey key = key_of<RuntimeLoad, kMayBeShort>(name, length, index.sample);
    const vesk_mapper_entry& entry = Table::rows[index.row_of_slot[index.slot_of(index.hash(key))]];
    return equal_bytes<kWords, kMayBeShort>(name, entry.dev_name, length + 1) ? &entry : nullptr;
  } else {
    size_t low = 0;
    size_t high = count_of(Facts::kByName.rows);
    while (low < high) {
      const size_t middle = low + (high - low) / 2;
      const vesk_mapper_entry& entry = Table::rows[Facts::kByName.rows[middle]];
      const int order = memcmp(name, entry.dev_name, length + 1);
      if (order == 0) return &entry;
      if (order < 0) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return nullptr;
  }
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_NAME_INDEX_H_
