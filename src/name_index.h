// SPDX-License-Identifier: Apache-2.0
// The lookup by name, and the index that it reads. The compiler builds each table's index and
// proves it (index_search.h); what runs at every call is this file.
//
// The index of a table of n rows is a perfect hash of the table's names:
//
//   struct NameIndex {
//     uint64_t coefficients[k + 2];  // NH's, for the last word and each chosen word; then
//                                    // multiply-shift's multiplier, odd
//     uint8_t chosen[k];             // the byte offsets of the chosen words
//     uint64_t multipliers[b];       // one a bucket, odd, where the index has buckets
//     uint16_t slots[m];             // m >= 4n, a power of two: each holds a row's byte offset
//   };
//
// A name's key is what the index reads of it: its last word, the eight bytes that end with its
// terminator, with the name's length folded into the terminator's byte; and its chosen words, the
// words at the offsets that the search chose for the table (each clamped to the last word's
// offset in a shorter name). A name shorter than a word is read as two overlapping halves
// instead. The chosen words distinguish every two rows, so no two rows share a key.
//
// The key's hash is NH over the words' 32-bit halves, one 32x32->64 multiply a word, which sums
// them to 64 bits (a key of the last word alone is those 64 bits as they are), then
// multiply-shift, which takes the top bits of the sum times an odd multiplier. A table of up to
// 128 rows may have one bucket, in slots enough (up to 4096) that a seed gives every row a home of
// its own, and then the top bits of its multiplier's product are the name's home. Otherwise they
// are the name's bucket, and the top bits of the sum times the bucket's own multiplier are its
// home. The search picks a seed, which gives the coefficients, and a multiplier for each bucket,
// under which every row's home is a slot that no other row's is: each row sits alone in its home
// slot. So there is no probing, and a lookup compares the caller's name with one row at most. A
// slot that is no row's home holds row 0's offset; the comparison turns away a name that lands
// there.
//
// The lookup's steps: (1) the name's length, read no further than the longest name and one
// byte, turns away a name too short or too long, and one byte of it a name that no row could
// be: on Arm its first, which must start a row of its length, and elsewhere its last, which must
// be 'x'; (2) the key gives the name's home; (3) one comparison of the whole name, terminator
// included, with the row that the home slot holds.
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

// The key's loads at run time. The search runs the same hash with loads that the compiler can
// evaluate (index_search::ConstantLoad).
struct RuntimeLoad {
  static uint32_t load32(const char* bytes) { return load<uint32_t>(bytes); }
  static uint64_t load64(const char* bytes) { return load<uint64_t>(bytes); }
};

// One NH term: one 32x32->64 multiply on 32-bit and 64-bit Arm alike.
constexpr uint64_t nh_term(uint32_t low, uint32_t high, uint64_t coefficient) {
  return uint64_t{static_cast<uint32_t>(low + coefficient)} *
         static_cast<uint32_t>(high + (coefficient >> 32));
}

// The NH terms of chosen words 0 to kChosen - 1, each read at its offset or, past that, at
// last. Written out word by word, since no compiler at -O2 unrolls the loop.
template <size_t kChosen, typename Load>
constexpr uint64_t chosen_terms(const char* name, size_t last, const uint8_t* chosen,
                                const uint64_t* coefficients) {
  if constexpr (kChosen == 0) {
    return 0;
  } else {
    const size_t at = chosen[kChosen - 1] < last ? chosen[kChosen - 1] : last;
    return chosen_terms<kChosen - 1, Load>(name, last, chosen, coefficients) +
           nh_term(Load::load32(name + at), Load::load32(name + at + 4), coefficients[kChosen - 1]);
  }
}

constexpr unsigned bits_for(size_t n) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < n) ++bits;
  return bits;
}

// The index of the file's opening comment, for kChosen chosen words, 2^kSlots slots and
// 2^kBuckets buckets. With no bucket bits it has one bucket, whose multiplier is the
// coefficients' last, and stores no multiplier of its own.
template <size_t kChosen, unsigned kSlots, unsigned kBuckets>
struct NameIndex {
  static constexpr unsigned kSlotBits = kSlots;
  static constexpr unsigned kBucketBits = kBuckets;
  static constexpr size_t kSlotCount = size_t{1} << kSlotBits;
  static constexpr size_t kBucketCount = size_t{1} << kBucketBits;
  // Where in coefficients the multiplier that picks a bucket, or the slot where there is one
  // bucket, is.
  static constexpr size_t kMultiplierAt = kChosen + 1;

  uint64_t coefficients[kChosen + 2];
  uint8_t chosen[kChosen + 1];  // the last entry is unused: C++ has no empty arrays
  uint64_t multipliers[kBucketBits == 0 ? 1 : kBucketCount];  // unused with one bucket
  uint16_t slots[kSlotCount];

  // The 64 bits of the key that multiply-shift hashes, through coefficients, which are this
  // index's own. With chosen words, NH's sum of the key's words. With none, the last word itself
  // (in a name shorter than a word, its two halves), which no two rows share; NH's multiply would
  // add a step and nothing else. Timed on x86-64, in fresh random orders, hits of random 21 rows
  // took 0.92-0.93 of gperf's time so, and 1.03-1.05 through NH.
  template <typename Load, bool kMayBeShort>
  constexpr uint64_t key_sum(const char* name, size_t length, const uint64_t* coefficients) const {
    const size_t size = length + 1;
    // The last four bytes, with the length in the terminator's byte, end every key.
    const uint32_t length_byte = static_cast<uint32_t>(length) << 24;
    if (kMayBeShort && size < kWord) {
      const uint32_t first = Load::load32(name);
      const uint32_t second = Load::load32(name + size - 4) | length_byte;
      if constexpr (kChosen == 0) return uint64_t{second} << 32 | first;
      return nh_term(first, second, coefficients[0]);
    }
    // The last word is read whole, as the comparison reads it, so that the compiler loads it
    // once for both: 2 instructions fewer a hit on AArch64 (g++) than as two halves.
    const size_t last = size - kWord;
    const uint64_t last_word = Load::load64(name + last) | uint64_t{length_byte} << 32;
    if constexpr (kChosen == 0) return last_word;
    return nh_term(static_cast<uint32_t>(last_word), static_cast<uint32_t>(last_word >> 32),
                   coefficients[0]) +
           chosen_terms<kChosen, Load>(name, last, chosen, coefficients + 1);
  }
  // Multiply-shift: the top bits of the product, a slot or a bucket.
  template <unsigned kBits>
  static constexpr size_t top_bits(uint64_t sum, uint64_t multiplier) {
    return static_cast<size_t>((sum * multiplier) >> (64 - kBits));
  }

  // The name's home slot. The compiler runs this same function over every row to prove the
  // index, and the lookup runs it at every call. The chosen offsets are this index's; the
  // coefficients and multipliers are loaded's, the same index, which the lookup may reach through
  // an address the compiler cannot see through, so that it loads them rather than building them.
  template <typename Load, bool kMayBeShort>
  constexpr size_t home_of(const char* name, size_t length, const NameIndex& loaded) const {
    const uint64_t sum = key_sum<Load, kMayBeShort>(name, length, loaded.coefficients);
    if constexpr (kBucketBits == 0) {
      return top_bits<kSlotBits>(sum, loaded.coefficients[kMultiplierAt]);
    } else {
      const size_t bucket = top_bits<kBucketBits>(sum, loaded.coefficients[kMultiplierAt]);
      return top_bits<kSlotBits>(sum, loaded.multipliers[bucket]);
    }
  }
};

// The first bytes of a table's names by length: bit b of of[n] is set where a name of n
// characters starts with a byte whose low five bits are b. On Arm the lookup checks a name with
// it before the hash, in place of the test of the last byte that x86-64 makes: most misses of a
// table name's length start as no name of that length does, and the check costs a load and a
// test where the hash costs some 20 instructions. Under qemu, with glibc's strnlen, misses shaped
// like names took 123 instructions without it and 92 with it on 32-bit Arm (g++), and 89-91 and
// about 63 on AArch64, where gperf's take 83-90.
template <size_t kLongest>
struct FirstBytes {
  uint32_t of[kLongest + 1];
  constexpr bool may_be_a_name(const char* name, size_t length) const {
    return (of[length] >> (static_cast<unsigned char>(name[0]) & 31) & 1) != 0;
  }
};

// The index and the first bytes side by side, so that the lookup on Arm reaches both from one
// address.
template <typename Index, size_t kLongest>
struct IndexAndFirstBytes {
  Index index;
  FirstBytes<kLongest> first_bytes;
};

#if defined(__arm__) || defined(__aarch64__)
// Whether the words of a and b at kAt, kAt + 8 and on, before last and kEnd, are equal, read one
// by one up to the first that differs. On Arm this takes fewer instructions than the x86-64
// form below (about 10 fewer a hit on AArch64 and 30 on 32-bit Arm, under qemu with glibc's
// string functions); how it fares against a device's branch predictor is not measured here.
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
#else
// Where a name's last word is at last, the offset of word k of the kSpans words before it. Where
// kSpans is a power of two they are spread evenly over the name, at k * last / kSpans, an offset
// that takes a shift, or a shift and an add; otherwise each is k words in, clamped to last, which
// takes a compare, a move and a conditional move. Spread, the shipped table's lookup runs two
// instructions fewer with g++ and three with clang. Alternating runs on one idle core, seven each,
// spread against clamped: the shipped table's hits in fresh orders took 0.99-1.07 of the bound with
// g++ (1.11-1.22 clamped) and 1.04-1.07 with clang (1.07-1.19), 256 generated rows' in table
// order 1.06-1.18 (1.21-1.26) and 1.02-1.14 (1.11-1.21). Clang's hits in table order of the shipped
// rows with eight variant pairs, 1.09-1.15 (1.08-1.11), and of 128 random rows, 1.05-1.07
// (0.99-1.04), were none the better. Every such table's hits took less time than gperf's.
template <size_t kSpans, bool kSpread>
constexpr size_t word_offset(size_t k, size_t last) {
  if (kSpread) return k * last / kSpans;
  return k * kWord < last ? k * kWord : last;
}
// Whether the words before the last are enough: with the last word, they cover every byte of a
// name whose last word is at last, for every last up to most_last, reading none past it, each
// starting at most a word past the one before. The lookup checks it for its own table.
template <size_t kSpans, bool kSpread>
constexpr bool words_cover(size_t most_last) {
  for (size_t last = 0; last <= most_last; ++last) {
    size_t covered = 0;
    for (size_t k = 0; k <= kSpans; ++k) {
      const size_t at = k < kSpans ? word_offset<kSpans, kSpread>(k, last) : last;
      if (at > covered || at > last) return false;
      covered = at + kWord;
    }
  }
  return true;
}
// Whether the words kK to kSpans - 1 before the last (word_offset) of a and b are equal: the
// differences of all of them, folded together. No branch depends on where a name differs or
// how long it is, so lookups in a fresh random order, as a caller's come, cost what lookups in a
// repeated one do: on x86-64, timed, far less than words read one by one. libc's memcmp in its
// place was faster with g++ on some tables (256 generated rows: hits 1.02-1.17 of the bound
// against 1.24-1.43) and slower with clang on others (the shipped hits in table order and 512
// crafted rows: 1.00 of gperf's time against 0.76-0.94).
template <size_t kK, size_t kSpans, bool kSpread>
inline __attribute__((always_inline)) uint64_t words_differ(const char* a, const char* b,
                                                            size_t last) {
  if constexpr (kK >= kSpans) {
    return 0;
  } else {
    const size_t at = word_offset<kSpans, kSpread>(kK, last);
    return (load<uint64_t>(a + at) ^ load<uint64_t>(b + at)) |
           words_differ<kK + 1, kSpans, kSpread>(a, b, last);
  }
}
#endif

// Whether the first size bytes (four or more, at most kWords words) of a and b are equal, read
// so that nothing outside them is: the last word, ending at size, and the words before it.
template <size_t kWords, bool kMayBeShort>
inline __attribute__((always_inline)) bool equal_bytes(const char* a, const char* b, size_t size) {
  if (kMayBeShort && size < kWord) {
    return ((RuntimeLoad::load32(a) ^ RuntimeLoad::load32(b)) |
            (RuntimeLoad::load32(a + size - 4) ^ RuntimeLoad::load32(b + size - 4))) == 0;
  }
  const size_t last = size - kWord;
#if defined(__arm__) || defined(__aarch64__)
  // The last word holds the terminator: most misses differ there already.
  if (load<uint64_t>(a + last) != load<uint64_t>(b + last)) return false;
  return words_equal<0, (kWords - 1) * kWord>(a, b, last);
#else
  constexpr size_t kSpans = kWords - 1;
  constexpr bool kSpread = kSpans >= 2 && (kSpans & (kSpans - 1)) == 0;
  // A name of kWords words at most has its last word kWords - 1 words in at most.
  static_assert(words_cover<kSpans, kSpread>((kWords - 1) * kWord),
                "the words compared cover every byte of every name");
  return ((load<uint64_t>(a + last) ^ load<uint64_t>(b + last)) |
          words_differ<0, kSpans, kSpread>(a, b, last)) == 0;
#endif
}

// The row of Table named name, or nullptr, through Facts (IndexFor). Reads at most the longest
// name and the byte after it, and nothing past name's terminator; compares one row.
template <typename Table, typename Facts>
inline __attribute__((always_inline)) const vesk_mapper_entry* find_entry(const char* name) {
  // A name shorter than the shortest is unknown, and never read as a key, which needs four bytes.
  // Each target has the form that took fewer instructions under qemu with glibc's strnlen, or
  // less time on x86-64.
#if defined(__arm__) || defined(__aarch64__)
  // On Arm: the byte after the longest length read apart, so that glibc's strnlen reads no
  // second block; and the index and first bytes reached through one address that the compiler
  // cannot see through, taken after the call so that it needs no register kept across it. So
  // the coefficients are loaded (one ldp on AArch64) rather than built as 64-bit constants, and
  // both objects share one address: 2 instructions fewer a hit on AArch64 (g++) than with each
  // object addressed apart and only the coefficients' address hidden.
  const size_t length = strnlen(name, Facts::kLongest);
  if (length < Facts::kShortest) return nullptr;
  if (length == Facts::kLongest && name[Facts::kLongest] != '\0') return nullptr;
  const auto* reads = &Facts::kIndexAndFirstBytes;
  __asm__("" : "+r"(reads));
  if (!reads->first_bytes.may_be_a_name(name, length)) return nullptr;
  const auto& index = reads->index;
  // The chosen offsets are read from the index the compiler sees, so that they stay constants.
  const size_t home =
      Facts::kIndexAndFirstBytes.index.template home_of<RuntimeLoad, Facts::kMayBeShort>(
          name, length, index);
#else
  const size_t length = strnlen(name, Facts::kLongest + 1);
  if (length < Facts::kShortest || length > Facts::kLongest) return nullptr;
  // Every table name ends in "_rx" or "_tx". Misses near a name mispredict on this test (near
  // misses take up to 2.1 of the bound, up to 1.3 without it), but hits are faster with it: without
  // it the shipped table's hits in fresh orders took 1.12-1.15 of the bound, against 1.02-1.11,
  // and clang's hits of 128 random rows, in table order, 1.01-1.06 of gperf's time, against
  // 0.98-1.00. Read as one byte, it is one compare with g++ and clang alike, where clang took
  // three instructions to test it as a byte of the four that end the name.
  if (name[length - 1] != 'x') return nullptr;
  const auto& index = Facts::kIndex;
  const size_t home = index.template home_of<RuntimeLoad, Facts::kMayBeShort>(name, length, index);
#endif
  // The slot holds the row's byte offset in the table.
  const char* const table_bytes =
      reinterpret_cast<const char*>(Table::rows);                  // NOLINT(*-reinterpret-cast)
  const auto* entry = reinterpret_cast<const vesk_mapper_entry*>(  // NOLINT(*-reinterpret-cast)
      table_bytes + index.slots[home]);
  // Comparing the terminator too makes the comparison a whole-name match.
  return equal_bytes<Facts::kWords, Facts::kMayBeShort>(name, entry->dev_name, length + 1)
             ? entry
             : nullptr;
}

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_NAME_INDEX_H_
