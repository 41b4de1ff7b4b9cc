// SPDX-License-Identifier: Apache-2.0
// The lookup by name, as it runs at every call. A few words of the name (the last, which holds
// its length, and those at offsets fixed for the table) hash to the slot where its row would
// start, and one comparison nearly always decides. The index they read is found and proven by
// the compiler for each table (index_search.h).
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
    uint32_t loaded = 0;
    memcpy(&loaded, bytes, sizeof loaded);
    return loaded;
  }
};

// One NH term: a word's two 32-bit halves, each plus its own half of key modulo 2^32,
// multiplied into 64 bits: one 32x32->64 multiply on 32-bit and 64-bit Arm alike.
constexpr uint64_t nh_term(uint32_t low, uint32_t high, uint64_t key) {
  return uint64_t{static_cast<uint32_t>(low + key)} * static_cast<uint32_t>(high + (key >> 32));
}

// The halves of the words a key reads: the last word's, then each sampled word's.
template <size_t kSampled>
struct NameKey {
  uint32_t halves[2 * (kSampled + 1)];
};

// Sampled words 0 to kWords - 1 of a name into key, each at its offset or, past that, at last;
// and the NH terms of a key's words 0 to kWords - 1 under coefficients. Written out word by word,
// as no compiler at -O2 unrolls a loop of them all.
template <size_t kWords>
struct EachWord {
  template <typename Load, size_t kSampled>
  static constexpr void read(const char* name, size_t last, const uint8_t* sampled,
                             NameKey<kSampled>& key) {
    EachWord<kWords - 1>::template read<Load>(name, last, sampled, key);
    const size_t at = sampled[kWords - 1] < last ? sampled[kWords - 1] : last;
    key.halves[2 * kWords] = Load::half(name + at);
    key.halves[2 * kWords + 1] = Load::half(name + at + 4);
  }
  template <size_t kSampled>
  static constexpr uint64_t sum(const NameKey<kSampled>& key, const uint64_t* coefficients) {
    return EachWord<kWords - 1>::sum(key, coefficients) + nh_term(key.halves[2 * kWords - 2],
                                                                  key.halves[2 * kWords - 1],
                                                                  coefficients[kWords - 1]);
  }
};
template <>
struct EachWord<0> {
  template <typename Load, size_t kSampled>
  static constexpr void read(const char* /*name*/, size_t /*last*/, const uint8_t* /*sampled*/,
                             NameKey<kSampled>& /*key*/) {}
  template <size_t kSampled>
  static constexpr uint64_t sum(const NameKey<kSampled>& /*key*/,
                                const uint64_t* /*coefficients*/) {
    return 0;
  }
};

constexpr unsigned log2_of(size_t power_of_two) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < power_of_two) ++bits;
  return bits;
}

// A slot holds the byte offset of a row in the table, and in its low bit whether the run of
// rows that starts at this slot or before it goes on into the next slot.
inline constexpr uint16_t kRunGoesOn = 1;
static_assert(sizeof(vesk_mapper_entry) % 2 == 0, "a row's offset leaves the low bit free");

// What the index reads of a name of this length (four or more): the last word, ending at the
// terminator, with the length in the terminator's byte, and the words at the sampled offsets,
// each at the last word's where the name is too short for it; a name shorter than a word whole,
// as two halves. So nothing outside the name and its terminator is read, and names of different
// lengths never share a key. NH over those words, then multiply-shift, gives the name's home
// slot (docs/performance.md). A slot that no row's run reaches holds any row: the comparison
// turns away every name that lands there.
template <size_t kSampled, size_t kSlots>
struct NameIndex {
  static_assert((kSlots & (kSlots - 1)) == 0, "slots: a power of two");
  static constexpr size_t kSlotCount = kSlots;
  static constexpr unsigned kSlotBits = log2_of(kSlots);

  static constexpr size_t kMultiplier = kSampled + 1;
  using Key = NameKey<kSampled>;

  // The hash's coefficients: NH's two 32-bit ones for the last word, then for each sampled word;
  // then the multiplier, odd.
  uint64_t coefficients[kSampled + 2];
  uint8_t sampled[kSampled + 1];  // the sampled words' offsets; the last entry is unused
  uint16_t slots[kSlots];         // a row's byte offset, and kRunGoesOn

  // What the index reads of a name.
  template <typename Load, bool kMayBeShort>
  constexpr NameKey<kSampled> key_of(const char* name, size_t length) const {
    const size_t size = length + 1;
    const uint32_t length_byte = static_cast<uint32_t>(length) << 24;
    NameKey<kSampled> key{};
    if (kMayBeShort && size < kWord) {
      key.halves[0] = Load::half(name);
      key.halves[1] = Load::half(name + size - 4) | length_byte;
    } else {
      const size_t last = size - kWord;
      key.halves[0] = Load::half(name + last);
      key.halves[1] = Load::half(name + last + 4) | length_byte;
      EachWord<kSampled>::template read<Load>(name, last, sampled, key);
    }
    return key;
  }

  // The home slot of a key, with coefficients, this index's own: the lookup loads them through a
  // pointer the compiler cannot see into, rather than build each in four instructions.
  constexpr size_t home_of(const NameKey<kSampled>& key, const uint64_t* coefficients) const {
    const uint64_t sum = EachWord<kSampled + 1>::sum(key, coefficients);
    return static_cast<size_t>((sum * coefficients[kMultiplier]) >> (64 - kSlotBits));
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
// kWords words: the last word, ending at size, then the words before it, so that nothing outside
// [0, size) is read. A name shorter than a word is read as two halves.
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
#if defined(__arm__) || defined(__aarch64__)
  // On Arm, fewer instructions: only the words the name has, until one differs.
  for (size_t at = 0; at < last; at += kWord) {
    if (word_at(a + at) != word_at(b + at)) return false;
  }
  return true;
#else
  // Elsewhere, fewer mispredicted branches: every word the longest name has, clamped, at once.
  return WordsDiffer<kWords - 1>::in(a, b, last) == 0;
#endif
}

// The row whose byte offset a slot holds.
template <typename Facts>
inline __attribute__((always_inline)) const vesk_mapper_entry* row_in_slot(const char* rows,
                                                                           size_t slot) {
  // NOLINTNEXTLINE(*-reinterpret-cast): the slot holds the row's byte offset
  return reinterpret_cast<const vesk_mapper_entry*>(rows +
                                                    (Facts::kIndex.slots[slot] & ~kRunGoesOn));
}

// The rest of a run after its first slot: reached only where two rows hashed near each other,
// and so out of the way of the lookup's one comparison.
template <typename Facts, size_t kWords, bool kMayBeShort>
__attribute__((noinline)) const vesk_mapper_entry* find_in_run(const char* name, size_t length,
                                                               const char* rows, size_t slot) {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): an array's elements
  constexpr size_t kSlots = sizeof Facts::kIndex.slots / sizeof Facts::kIndex.slots[0];
  do {
    slot = (slot + 1) % kSlots;
    const vesk_mapper_entry* entry = row_in_slot<Facts>(rows, slot);
    if (equal_bytes<kWords, kMayBeShort>(name, entry->dev_name, length + 1)) return entry;
  } while ((Facts::kIndex.slots[slot] & kRunGoesOn) != 0);
  return nullptr;
}

// The row of Table whose name is name, or nullptr, through the facts the compiler found of the
// table (IndexFor): the lengths of its shortest and longest names (Facts::kShortest,
// Facts::kLongest) and its index (Facts::kIndex). Reads at most the longest name and the byte
// after it, and no byte past name's terminator.
template <typename Table, typename Facts>
inline __attribute__((always_inline)) const vesk_mapper_entry* find_entry(const char* name) {
  // A longer name is unknown whatever follows, so no more is read than the longest name and
  // the byte after it. That byte is read on its own, which spares strnlen a second pass over a
  // name of exactly the longest length. A name shorter than the shortest is unknown too, and is
  // never read as a key, which needs four bytes or more.
  const size_t length = strnlen(name, Facts::kLongest);
  if (length < Facts::kShortest) return nullptr;
  if (length == Facts::kLongest && name[Facts::kLongest] != '\0') return nullptr;
  constexpr bool kMayBeShort = Facts::kShortest + 1 < kWord;
  constexpr size_t kWords = (Facts::kLongest + kWord) / kWord;
  const uint64_t* coefficients = Facts::kIndex.coefficients;
  __asm__("" : "+r"(coefficients));
  const auto key = Facts::kIndex.template key_of<RuntimeLoad, kMayBeShort>(name, length);
  // The key's second half holds the name's last three bytes, and every name in the table ends in
  // "_rx" or "_tx" (table_rules.h): a name whose last is no 'x' is turned away unhashed.
  if (((key.halves[1] >> 16) & 0xff) != 'x') return nullptr;
  const size_t slot = Facts::kIndex.home_of(key, coefficients);
  const char* const rows =
      reinterpret_cast<const char*>(Table::rows);  // NOLINT(*-reinterpret-cast)
  // Comparing the terminator too makes each comparison a whole-name match.
  const vesk_mapper_entry* entry = row_in_slot<Facts>(rows, slot);
  if (equal_bytes<kWords, kMayBeShort>(name, entry->dev_name, length + 1)) return entry;
  if ((Facts::kIndex.slots[slot] & kRunGoesOn) == 0) return nullptr;
  return find_in_run<Facts, kWords, kMayBeShort>(name, length, rows, slot);
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_NAME_INDEX_H_
