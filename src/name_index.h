// SPDX-License-Identifier: Apache-2.0
// The lookup by name: a few words of the name hash to the slot of the one row it can be, and one
// comparison nearly always decides. The compiler finds each table's index (index_search.h).
#ifndef VESKMAPPER_SRC_NAME_INDEX_H_
#define VESKMAPPER_SRC_NAME_INDEX_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"

namespace vesk_mapper {

inline constexpr size_t kWord = sizeof(uint64_t);

// The search reads bytes one by one; little-endian, as every Android ABI is, this agrees.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "names are read as little-endian words");
template <typename Word>
inline __attribute__((always_inline)) Word load(const char* bytes) {
  Word loaded = 0;
  memcpy(&loaded, bytes, sizeof loaded);
  return loaded;
}
struct RuntimeLoad {
  static uint32_t half(const char* bytes) { return load<uint32_t>(bytes); }
};

// One NH term: one 32x32->64 multiply on 32-bit and 64-bit Arm alike.
constexpr uint64_t nh_term(uint32_t low, uint32_t high, uint64_t key) {
  return uint64_t{static_cast<uint32_t>(low + key)} * static_cast<uint32_t>(high + (key >> 32));
}

// The NH terms of sampled words 0 to kWords - 1, each read at its offset or, past that, at
// last. Written out word by word: no compiler at -O2 unrolls the loop.
template <size_t kWords, typename Load>
constexpr uint64_t sampled_terms(const char* name, size_t last, const uint8_t* sampled,
                                 const uint64_t* coefficients) {
  if constexpr (kWords == 0) {
    return 0;
  } else {
    const size_t at = sampled[kWords - 1] < last ? sampled[kWords - 1] : last;
    return sampled_terms<kWords - 1, Load>(name, last, sampled, coefficients) +
           nh_term(Load::half(name + at), Load::half(name + at + 4), coefficients[kWords - 1]);
  }
}

constexpr unsigned bits_for(size_t n) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < n) ++bits;
  return bits;
}

// A slot: a row's byte offset, and in the low bit whether its run goes on into the next slot.
inline constexpr uint16_t kRunGoesOn = 1;
static_assert(sizeof(vesk_mapper_entry) % 2 == 0, "a row's offset leaves the low bit free");

// A name's key: its last word, ending at the terminator, with the length in the terminator's
// byte, and the words at the sampled offsets (at the last word's, past it); a name shorter than a
// word, as two halves. So nothing outside the name is read, and names of different lengths never
// share a key. A slot that no run reaches holds any row: the comparison turns away the rest.
template <size_t kSampled, unsigned kSlotBits>
struct NameIndex {
  static constexpr size_t kSlotCount = size_t{1} << kSlotBits;
  static constexpr size_t kMultiplier = kSampled + 1;

  // NH's for the last word, then for each sampled word; then multiply-shift's, odd.
  uint64_t coefficients[kSampled + 2];
  uint8_t sampled[kSampled + 1];  // the sampled words' offsets; the last entry is unused
  uint16_t slots[kSlotCount];     // a row's byte offset, and kRunGoesOn

  // The home slot of a name of this length, through coefficients, this index's own.
  template <typename Load, bool kMayBeShort>
  constexpr size_t home_of(const char* name, size_t length, const uint64_t* coefficients) const {
    const size_t size = length + 1;
    const uint32_t length_byte = static_cast<uint32_t>(length) << 24;
    // The last four bytes, with the length in the terminator's byte, end every key.
    const uint32_t second = Load::half(name + size - 4) | length_byte;
    uint64_t sum = 0;
    if (kMayBeShort && size < kWord) {
      sum = nh_term(Load::half(name), second, coefficients[0]);
    } else {
      const size_t last = size - kWord;
      sum = nh_term(Load::half(name + last), second, coefficients[0]) +
            sampled_terms<kSampled, Load>(name, last, sampled, coefficients + 1);
    }
    return static_cast<size_t>((sum * coefficients[kMultiplier]) >> (64 - kSlotBits));
  }
};

// Whether the words of a and b at kAt, kAt + 8 and on, before last and kEnd, are equal, read
// one by one up to the first that differs: on every target, fewer instructions than reading
// them all and, measured, no more time where misses differ at varying words.
template <size_t kAt, size_t kEnd>
inline __attribute__((always_inline)) bool words_equal(const char* a, const char* b, size_t last) {
  if constexpr (kAt >= kEnd) {
    return true;
  } else {
    if (kAt >= last) return true;
    return load<uint64_t>(a + kAt) == load<uint64_t>(b + kAt) &&
           words_equal<kAt + kWord, kEnd>(a, b, last);
  }
}

// Whether the first size bytes (four or more, at most kWords words) of a and b are equal, read
// so that nothing outside them is: the last word, ending at size, then the words before it.
template <size_t kWords, bool kMayBeShort>
inline __attribute__((always_inline)) bool equal_bytes(const char* a, const char* b, size_t size) {
  if (kMayBeShort && size < kWord) {
    return RuntimeLoad::half(a) == RuntimeLoad::half(b) &&
           RuntimeLoad::half(a + size - 4) == RuntimeLoad::half(b + size - 4);
  }
  // The last word holds the terminator: most misses differ there already.
  const size_t last = size - kWord;
  if (load<uint64_t>(a + last) != load<uint64_t>(b + last)) return false;
  return words_equal<0, (kWords - 1) * kWord>(a, b, last);
}

template <typename Facts>
inline __attribute__((always_inline)) const vesk_mapper_entry* row_in_slot(const char* rows,
                                                                           size_t slot) {
  // NOLINTNEXTLINE(*-reinterpret-cast): the slot holds the row's byte offset
  return reinterpret_cast<const vesk_mapper_entry*>(
      rows + (Facts::kIndex.slots[slot] & ~static_cast<size_t>(kRunGoesOn)));
}

// The rest of a run, reached only where rows hashed near each other: out of the hot path.
template <typename Facts, size_t kWords, bool kMayBeShort>
__attribute__((noinline)) const vesk_mapper_entry* find_in_run(const char* name, size_t length,
                                                               const char* rows, size_t slot) {
  constexpr size_t kSlots = Facts::Index::kSlotCount;
  do {
    slot = (slot + 1) % kSlots;
    const vesk_mapper_entry* entry = row_in_slot<Facts>(rows, slot);
    if (equal_bytes<kWords, kMayBeShort>(name, entry->dev_name, length + 1)) return entry;
  } while ((Facts::kIndex.slots[slot] & kRunGoesOn) != 0);
  return nullptr;
}

// The row of Table named name, or nullptr, through Facts (IndexFor). Reads at most the longest
// name and the byte after it, and nothing past name's terminator.
template <typename Table, typename Facts>
inline __attribute__((always_inline)) const vesk_mapper_entry* find_entry(const char* name) {
  // A name shorter than the shortest is unknown, and never read as a key, which needs four bytes.
  // Each target has the form measured better: on Arm, the byte after the longest length read
  // apart (glibc's strnlen reads no second block) and the coefficients loaded, in one ldp.
  const uint64_t* coefficients = Facts::kIndex.coefficients;
#if defined(__arm__) || defined(__aarch64__)
  const size_t length = strnlen(name, Facts::kLongest);
  if (length < Facts::kShortest) return nullptr;
  if (length == Facts::kLongest && name[Facts::kLongest] != '\0') return nullptr;
  __asm__("" : "+r"(coefficients));
#else
  const size_t length = strnlen(name, Facts::kLongest + 1);
  if (length < Facts::kShortest || length > Facts::kLongest) return nullptr;
#endif
  constexpr bool kMayBeShort = Facts::kShortest + 1 < kWord;
  constexpr size_t kWords = (Facts::kLongest + kWord) / kWord;
  // Every table name ends in "_rx" or "_tx". The load is the hash's own.
  if ((RuntimeLoad::half(name + length - 3) >> 16 & 0xff) != 'x') return nullptr;
  const size_t slot =
      Facts::kIndex.template home_of<RuntimeLoad, kMayBeShort>(name, length, coefficients);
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
