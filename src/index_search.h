// SPDX-License-Identifier: Apache-2.0
// What the compiler runs to find a table's name index (name_index.h) and to prove it. None of it
// runs at a lookup.
//
// Step 1, the chosen words. Every key reads the last word, which holds the name's length, so only
// rows of one length and one last word can share a key. Sort the rows by length, then last word,
// then name: rows that share a length and a last word sit together, in name order. Take two of
// them, a before c. Their longest common prefix is the shortest of those of the neighbours between
// them, so a and c first differ at the byte where some pair of neighbours between them first
// differs, and they differ there too; that byte lies before the last word, which they share. So
// words that cover the first difference of every two such neighbours distinguish every two rows:
// no two rows share a key, whatever the names. The search covers those bytes with the fewest
// words of eight (each starting at the first byte not yet covered). It then tries to do with
// fewer, words picked greedily to distinguish every two such neighbours, and keeps them only
// where a sort of the rows by the key that they make shows no two equal keys.
//
// Step 2, the homes. A seed, drawn from a digest of the table's rows, gives the coefficients, and
// under them each row's NH sum (where no word is chosen, the key's last word itself). Where the
// index has no buckets, the seed must leave no two rows one home. With buckets, the buckets are
// placed largest first, while most slots are free, each with the first of its seed's candidate
// multipliers that puts every row of it in a free slot. Seeds are tried in turn until one places
// every row; the seeds tried, and how likely each is to fail, are at kSeedsWithoutBuckets and
// kSeedsWithBuckets below.
//
// Step 3, the proof: every slot holds a row, and every row sits in the slot that the lookup's own
// home_of gives its name, run with the lookup's own kMayBeShort. Its loads are ConstantLoad's,
// which read a name's bytes one by one as the lookup's memcpy does at once; a test holds the two
// to the same answers.
#ifndef VESKMAPPER_SRC_INDEX_SEARCH_H_
#define VESKMAPPER_SRC_INDEX_SEARCH_H_

#include <stddef.h>
#include <stdint.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"
#include "name_index.h"
#include "table_rules.h"

namespace vesk_mapper {
namespace index_search {

// The lookup's loads, as the compiler can evaluate them.
struct ConstantLoad {
  static constexpr uint32_t load32(const char* bytes) {
    return uint32_t{static_cast<unsigned char>(bytes[0])} |
           uint32_t{static_cast<unsigned char>(bytes[1])} << 8 |
           uint32_t{static_cast<unsigned char>(bytes[2])} << 16 |
           uint32_t{static_cast<unsigned char>(bytes[3])} << 24;
  }
  static constexpr uint64_t load64(const char* bytes) {
    return uint64_t{load32(bytes + 4)} << 32 | load32(bytes);
  }
};

// Words of eight bytes that cover the 72 offsets at which a chosen word can start.
inline constexpr size_t kMostChosen = (kDevNameSize - kWord) / kWord;

// The search's pseudo-random sequence: splitmix64's output number n.
constexpr uint64_t splitmix64(uint64_t n) {
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// The number of bits set in bits, found with one step of the loop for each bit set.
constexpr size_t popcount(uint64_t bits) {
  size_t count = 0;
  for (; bits != 0; bits &= bits - 1) ++count;
  return count;
}

// A table's rows with each name's length, found once.
struct RowsRead {
  const vesk_mapper_entry* rows;
  const size_t* lengths;
  size_t count;
};
template <typename Table>
struct Lengths {
  size_t of[row_count<Table>];
  size_t shortest;
  size_t longest;
};
template <typename Table>
constexpr Lengths<Table> lengths_of_rows() {
  Lengths<Table> made{{}, kDevNameSize, 0};
  for (size_t row = 0; row < row_count<Table>; ++row) {
    const size_t length = length_of(Table::rows[row].dev_name);
    made.of[row] = length;
    made.shortest = length < made.shortest ? length : made.shortest;
    made.longest = length > made.longest ? length : made.longest;
  }
  return made;
}
template <typename Table>
inline constexpr Lengths<Table> kLengths = lengths_of_rows<Table>();
template <typename Table>
inline constexpr RowsRead kRowsRead = {Table::rows, kLengths<Table>.of, row_count<Table>};

// The offsets of a key's chosen words.
struct ChosenWords {
  size_t count;
  uint8_t offsets[kMostChosen + 1];  // the last entry is unused
};

// The eight bytes at bytes as one number, read as two of the lookup's loads: the search's word.
constexpr uint64_t word_at(const char* bytes) {
  return uint64_t{ConstantLoad::load32(bytes)} << 32 | ConstantLoad::load32(bytes + 4);
}

// A total order of two words (not memcmp's), which the compiler evaluates faster.
constexpr int word_order(const char* a, const char* b) {
  const uint64_t a_word = word_at(a);
  const uint64_t b_word = word_at(b);
  return a_word == b_word ? 0 : (a_word < b_word ? -1 : 1);
}

// Rows by length, then by the key that the lookup reads with chosen, then by name where
// then_name.
struct ByLengthThenKey {
  RowsRead read;
  ChosenWords chosen;
  bool then_name;
  constexpr int key_order(size_t a, size_t b) const {
    const size_t length = read.lengths[a];
    const char* a_name = read.rows[a].dev_name;
    const char* b_name = read.rows[b].dev_name;
    if (length + 1 < kWord) return compare_bytes(a_name, b_name, length);
    const size_t last = length + 1 - kWord;
    int order = word_order(a_name + last, b_name + last);
    for (size_t i = 0; order == 0 && i < chosen.count; ++i) {
      const size_t at = chosen.offsets[i] < last ? chosen.offsets[i] : last;
      order = word_order(a_name + at, b_name + at);
    }
    return order;
  }
  constexpr bool operator()(size_t a, size_t b) const {
    if (read.lengths[a] != read.lengths[b]) return read.lengths[a] < read.lengths[b];
    const int order = key_order(a, b);
    if (order != 0 || !then_name) return order < 0;
    return compare_bytes(read.rows[a].dev_name, read.rows[b].dev_name, read.lengths[a]) < 0;
  }
};

// The neighbours of step 1 are the pairs of rows next to each other in that order that the last
// word does not distinguish. Neighbours holds their covering words and, for each offset at which
// a word can start, the set of pairs that a word there distinguishes, as bits (pair p is bit
// p % 64 of word p / 64).
template <size_t kMost>
struct Neighbours {
  static constexpr size_t kPairWords = (kMost + 63) / 64;
  ChosenWords covering;
  size_t pairs;
  uint64_t distinguished_at[kDevNameSize][kPairWords];
};
// Marks, in distinguished_at, pair number pair at the offsets of the words that distinguish a
// and b, which first differ at first and share the last word, at last. A word at offset o
// distinguishes them where it holds a byte at which they differ: one of bytes o to o + 7. So the
// offsets are the bytes that differ, each smeared over the seven offsets before it, in two masks
// of 64 offsets.
template <size_t kPairWords>
constexpr void mark_offsets_distinguishing(const char* a, const char* b, size_t first, size_t last,
                                           size_t pair,
                                           uint64_t (&distinguished_at)[kDevNameSize][kPairWords]) {
  uint64_t differ[2] = {};
  for (size_t at = first; at < last; ++at) {
    differ[at / 64] |= a[at] != b[at] ? uint64_t{1} << (at % 64) : 0;
  }
  for (size_t mask = 0; mask < 2; ++mask) {
    uint64_t offsets = differ[mask];
    for (unsigned shift = 1; shift < kWord; ++shift) {
      offsets |= differ[mask] >> shift | (mask == 0 ? differ[1] << (64 - shift) : 0);
    }
    for (; offsets != 0; offsets &= offsets - 1) {
      distinguished_at[64 * mask + static_cast<size_t>(__builtin_ctzll(offsets))][pair / 64] |=
          uint64_t{1} << (pair % 64);
    }
  }
}
template <size_t kMost>
constexpr Neighbours<kMost> neighbours_of(const RowsRead& read) {
  const Order<kMost> order = sorted<kMost>(ByLengthThenKey{read, {}, true}, read.count);
  Neighbours<kMost> made{};
  bool needed[kDevNameSize] = {};
  for (size_t i = 0; i + 1 < read.count; ++i) {
    const size_t length = read.lengths[order.of[i]];
    if (length != read.lengths[order.of[i + 1]] || length + 1 < kWord) continue;
    const char* a = read.rows[order.of[i]].dev_name;
    const char* b = read.rows[order.of[i + 1]].dev_name;
    const size_t last = length + 1 - kWord;
    if (word_order(a + last, b + last) != 0) continue;
    size_t first = 0;
    while (a[first] == b[first]) ++first;
    needed[first] = true;
    mark_offsets_distinguishing(a, b, first, last, made.pairs, made.distinguished_at);
    ++made.pairs;
  }
  for (size_t at = 0, covered = 0; at < kDevNameSize; ++at) {
    if (!needed[at] || at < covered) continue;
    made.covering.offsets[made.covering.count++] = static_cast<uint8_t>(at);
    covered = at + kWord;
  }
  return made;
}

// Words that distinguish every two neighbours, picked greedily, each the one that distinguishes
// the most pairs not yet distinguished, the lowest offset of those on a tie: often fewer than
// the covering.
template <size_t kMost>
constexpr ChosenWords fewer_words(const Neighbours<kMost>& found) {
  constexpr size_t kPairWords = Neighbours<kMost>::kPairWords;
  ChosenWords made{};
  uint64_t left[kPairWords] = {};
  for (size_t pair = 0; pair < found.pairs; ++pair) left[pair / 64] |= uint64_t{1} << (pair % 64);
  while (made.count < kMostChosen) {
    size_t best = 0;
    size_t best_count = 0;
    for (size_t offset = 0; offset < kDevNameSize; ++offset) {
      size_t count = 0;
      for (size_t word = 0; word < kPairWords; ++word) {
        count += popcount(found.distinguished_at[offset][word] & left[word]);
      }
      if (count > best_count) best = offset, best_count = count;
    }
    if (best_count == 0) break;
    made.offsets[made.count++] = static_cast<uint8_t>(best);
    for (size_t word = 0; word < kPairWords; ++word) {
      left[word] &= ~found.distinguished_at[best][word];
    }
  }
  return made;
}
template <typename Table>
inline constexpr Neighbours<row_count<Table>> kNeighbours =
    neighbours_of<row_count<Table>>(kRowsRead<Table>);

// Whether no two rows share a key: two that did would be neighbours in the order of their keys.
template <size_t kMost>
constexpr bool words_distinguish_every_row(const RowsRead& read, const ChosenWords& chosen) {
  const ByLengthThenKey by_key{read, chosen, false};
  const Order<kMost> order = sorted<kMost>(by_key, read.count);
  for (size_t i = 0; i + 1 < read.count; ++i) {
    const size_t a = order.of[i];
    const size_t b = order.of[i + 1];
    if (read.lengths[a] == read.lengths[b] && by_key.key_order(a, b) == 0) return false;
  }
  return true;
}

// The fewer words where they distinguish every row, else the covering words, which always do.
template <typename Table>
constexpr ChosenWords chosen_words() {
  constexpr ChosenWords kFewer = fewer_words(kNeighbours<Table>);
  if constexpr (kFewer.count < kNeighbours<Table>.covering.count &&
                words_distinguish_every_row<row_count<Table>>(kRowsRead<Table>, kFewer)) {
    return kFewer;
  } else {
    return kNeighbours<Table>.covering;
  }
}
template <typename Table>
inline constexpr ChosenWords kChosenWords = chosen_words<Table>();

// The seeds are drawn from a digest of the table's own rows. Seeds fixed in advance could be
// beaten by names chosen against them: where two names differ in one chosen word, NH's sum is
// one product of two 32-bit numbers, and another factoring of that product gives, in seconds, a
// second name whose sum under that seed is the same; a pair for each fixed seed, two rows a
// seed, leaves no seed that places every row. A seed drawn from the digest is known only once
// every name is, and each name chosen changes it: choosing names against it means steering a
// 128-bit digest, about 2^64 tries.
struct Digest {
  uint64_t a;
  uint64_t b;
};
// The digest of no rows: any two constants, here pi's digits.
inline constexpr Digest kFirstDigest{0x243f6a8885a308d3, 0x13198a2e03707344};
// The digest with the row named name, of length characters, folded in: every word up to the one
// that holds the terminator, which the field's NUL pads.
constexpr Digest digest_with(Digest digest, const char* name, size_t length) {
  for (size_t at = 0; at <= length; at += kWord) {
    const uint64_t word = word_at(name + at);
    digest.a = splitmix64(digest.a ^ word);
    digest.b = splitmix64(digest.b + word * 0x9e3779b97f4a7c15);
  }
  return digest;
}
template <typename Table>
constexpr Digest digest_of() {
  Digest digest = kFirstDigest;
  for (size_t row = 0; row < row_count<Table>; ++row) {
    digest = digest_with(digest, Table::rows[row].dev_name, kLengths<Table>.of[row]);
  }
  return digest;
}
template <typename Table>
struct DigestOf {
  static constexpr Digest kDigest = digest_of<Table>();
};
// The search's draw number n under digest.
constexpr uint64_t drawn(const Digest& digest, uint64_t n) {
  return splitmix64(digest.a ^ splitmix64(digest.b + n));
}

// An index with seed number seed's coefficients, none of which another seed shares, and the
// chosen words' offsets.
template <typename Index>
constexpr Index seeded(const ChosenWords& chosen, const Digest& digest, size_t seed) {
  constexpr size_t kCoefficients = Index::kMultiplierAt + 1;
  Index index{};
  for (size_t i = 0; i < kCoefficients; ++i) {
    index.coefficients[i] = drawn(digest, kCoefficients * seed + i);
  }
  index.coefficients[Index::kMultiplierAt] |= 1;
  for (size_t i = 0; i < Index::kMultiplierAt; ++i) index.chosen[i] = chosen.offsets[i];
  return index;
}

// Each bucket's multiplier is the first of these candidates, for its seed, that puts every row
// of it in a free slot of its own. Rows of one bucket share a slot under a candidate with a
// probability of 2^-(slot bits - 1) at most, whatever their sums, unless the sums are equal:
// multiply-shift is universal. So a seed is held back by rows whose 64-bit sums are equal, which
// its coefficients make about 2^-32 likely for two given keys, or by a bucket so large that no
// candidate places it: some hundred rows.
inline constexpr size_t kCandidateMultipliers = 256;
constexpr uint64_t candidate_multiplier(const Digest& digest, size_t seed, size_t candidate) {
  return drawn(digest, uint64_t{1} << 63 | uint64_t{seed} << 16 | candidate) | 1;
}

// Puts the rows of a bucket, members[0] to members[size - 1], in the slots that multiplier gives
// their sums, and says so, if each is free; else leaves every slot as it was.
template <typename Index>
constexpr bool put_bucket(Index& index, bool* taken, const uint64_t* sum, const size_t* members,
                          size_t size, uint64_t multiplier) {
  for (size_t i = 0; i < size; ++i) {
    const size_t slot = Index::template top_bits<Index::kSlotBits>(sum[members[i]], multiplier);
    if (taken[slot]) {
      while (i-- > 0)
        taken[Index::template top_bits<Index::kSlotBits>(sum[members[i]], multiplier)] = false;
      return false;
    }
    taken[slot] = true;
  }
  for (size_t i = 0; i < size; ++i) {
    const size_t row = members[i];
    index.slots[Index::template top_bits<Index::kSlotBits>(sum[row], multiplier)] =
        static_cast<uint16_t>(row * sizeof(vesk_mapper_entry));
  }
  return true;
}

// Puts the rows, whose sums are sum[0] and on, in their buckets, and the buckets in the slots,
// largest first, while most slots are free, each with the first of the seed's candidate
// multipliers that puts every row of it in a free slot; says whether every bucket found one.
template <size_t kRowCount, typename Index>
constexpr bool put_buckets(Index& index, bool* taken, const uint64_t (&sum)[kRowCount],
                           const Digest& digest, size_t seed) {
  const uint64_t multiplier = index.coefficients[Index::kMultiplierAt];
  // The rows of bucket b are members[first[b]] to members[first[b + 1] - 1].
  size_t bucket[kRowCount] = {};
  size_t first[Index::kBucketCount + 1] = {};
  for (size_t row = 0; row < kRowCount; ++row) {
    bucket[row] = Index::template top_bits<Index::kBucketBits>(sum[row], multiplier);
    ++first[bucket[row] + 1];
  }
  size_t largest = 0;
  for (size_t b = 0; b < Index::kBucketCount; ++b) {
    largest = first[b + 1] > largest ? first[b + 1] : largest;
    first[b + 1] += first[b];
  }
  size_t members[kRowCount] = {};
  size_t filled[Index::kBucketCount] = {};
  for (size_t row = 0; row < kRowCount; ++row) {
    members[first[bucket[row]] + filled[bucket[row]]++] = row;
  }
  for (size_t size = largest; size > 0; --size) {
    for (size_t b = 0; b < Index::kBucketCount; ++b) {
      if (filled[b] != size) continue;
      size_t candidate = 0;
      while (!put_bucket(index, taken, sum, members + first[b], size,
                         candidate_multiplier(digest, seed, candidate))) {
        if (++candidate == kCandidateMultipliers) return false;
      }
      index.multipliers[b] = candidate_multiplier(digest, seed, candidate);
    }
  }
  return true;
}

// Placed holds the index under seed number seed, with every row in its home slot where the seed
// leaves no two rows one home, and whether it does.
template <typename Index>
struct Placed {
  Index index;
  bool placed;
};
template <typename Table, typename Index, bool kMayBeShort>
constexpr Placed<Index> placed(const Digest& digest, size_t seed) {
  constexpr size_t kRowCount = row_count<Table>;
  Placed<Index> made{seeded<Index>(kChosenWords<Table>, digest, seed), false};
  const uint64_t multiplier = made.index.coefficients[Index::kMultiplierAt];
  uint64_t sum[kRowCount] = {};
  for (size_t row = 0; row < kRowCount; ++row) {
    sum[row] = made.index.template key_sum<ConstantLoad, kMayBeShort>(
        Table::rows[row].dev_name, kLengths<Table>.of[row], made.index.coefficients);
  }
  bool taken[Index::kSlotCount] = {};
  if constexpr (Index::kBucketCount == 1) {
    size_t every_row[kRowCount] = {};
    for (size_t row = 0; row < kRowCount; ++row) every_row[row] = row;
    made.placed = put_bucket(made.index, taken, sum, every_row, kRowCount, multiplier);
  } else {
    made.placed = put_buckets(made.index, taken, sum, digest, seed);
  }
  return made;
}

// The first seed from kSeed on, below kSeeds, that places every row under Digested's digest, or
// kSeeds. Each seed is tried in a constant evaluation of its own, with a step budget of its own:
// one evaluation for every seed could run out of steps where many seeds are tried.
template <typename Table, typename Index, bool kMayBeShort, size_t kSeeds, typename Digested,
          size_t kSeed = 0>
constexpr size_t first_seed() {
  if constexpr (kSeed == kSeeds) {
    return kSeeds;
  } else if constexpr (placed<Table, Index, kMayBeShort>(Digested::kDigest, kSeed).placed) {
    return kSeed;
  } else {
    return first_seed<Table, Index, kMayBeShort, kSeeds, Digested, kSeed + 1>();
  }
}

// Searched in place of a table that breaks a rule, so that the rule's message comes alone.
struct UnreadTable {
  static constexpr vesk_mapper_entry rows[] = {{"unread_rx", 0}};
};
template <bool kKeepsTheRules, typename Table>
struct Searched {
  using Type = Table;
};
template <typename Table>
struct Searched<false, Table> {
  using Type = UnreadTable;
};

// The index of n rows and its seed. Without buckets, first, in the fewest slots m, from four a row,
// with n(n-1) <= 4m, if those are 4096 or fewer (8 KB, for 128 rows): of 32 seeds, one leaves n
// rows in m slots with homes of their own, for random names each with a probability of the product
// of 1 - i/m for i from 1 to n - 1, about e^(-n(n-1)/2m): 0.12 or more (the least, e^-2.1, at 23
// rows in 128 slots), so all 32 fail for 1.6 tables in a hundred at most (1.0 at 128 rows), far
// fewer where n(n-1) is well under 4m. The shipped table's 21 rows are so placed in 128 slots.
// Otherwise with two to four rows a bucket in four slots a row, whose lookup costs a dependent load
// and multiply more: hits of 128 random rows took 1.09-1.10 of the bound's time with buckets and
// 0.99-1.00 in 4096 slots without (x86-64, clang, in table order; g++ 1.15 and 1.03-1.06). A seed
// then fails only where two rows' 64-bit sums are equal (about n^2 2^-33 likely) or a bucket of a
// hundred rows or more defeats its candidates, so of 64 seeds the first nearly always places every
// row.
inline constexpr size_t kSeedsWithoutBuckets = 32;
inline constexpr unsigned kMostSlotBitsWithoutBuckets = 12;
constexpr unsigned slot_bits_without_buckets(size_t rows, unsigned fewest) {
  unsigned bits = fewest;
  while (rows * (rows - 1) > (size_t{4} << bits)) ++bits;
  return bits;
}
inline constexpr size_t kSeedsWithBuckets = 64;
template <typename Table, bool kMayBeShort, typename WithoutBuckets, bool kTriesWithout>
struct SeedWithoutBuckets {
  static constexpr size_t kSeed = kSeedsWithoutBuckets;
};
template <typename Table, bool kMayBeShort, typename WithoutBuckets>
struct SeedWithoutBuckets<Table, kMayBeShort, WithoutBuckets, true> {
  static constexpr size_t kSeed =
      first_seed<Table, WithoutBuckets, kMayBeShort, kSeedsWithoutBuckets, DigestOf<Table>>();
};
template <bool kFound, typename Table, bool kMayBeShort, typename WithoutBuckets,
          typename WithBuckets, size_t kSeedWithout>
struct SeedFound {
  using Index = WithoutBuckets;
  static constexpr size_t kSeed = kSeedWithout;
  static constexpr bool kPlaced = true;
};
template <typename Table, bool kMayBeShort, typename WithoutBuckets, typename WithBuckets,
          size_t kSeedWithout>
struct SeedFound<false, Table, kMayBeShort, WithoutBuckets, WithBuckets, kSeedWithout> {
  using Index = WithBuckets;
  static constexpr size_t kSeed =
      first_seed<Table, Index, kMayBeShort, kSeedsWithBuckets, DigestOf<Table>>();
  static constexpr bool kPlaced = kSeed < kSeedsWithBuckets;
};

// The first bytes of Table's names by length, which the lookup on Arm checks a name with.
template <typename Table>
constexpr FirstBytes<kLengths<Table>.longest> first_bytes_of() {
  FirstBytes<kLengths<Table>.longest> made{};
  for (size_t row = 0; row < row_count<Table>; ++row) {
    const auto first = static_cast<unsigned char>(Table::rows[row].dev_name[0]);
    made.of[kLengths<Table>.of[row]] |= uint32_t{1} << (first & 31);
  }
  return made;
}
template <typename Table, size_t kLongest>
constexpr bool every_row_may_be_a_name(const FirstBytes<kLongest>& first_bytes) {
  for (size_t row = 0; row < row_count<Table>; ++row) {
    if (!first_bytes.may_be_a_name(Table::rows[row].dev_name, kLengths<Table>.of[row])) {
      return false;
    }
  }
  return true;
}

// The proof, through the lookup's own hash and home: every slot holds a row, and every row sits
// in its home slot, where a lookup of its name compares it.
template <typename Table, bool kMayBeShort, typename Index>
constexpr bool every_row_at_its_home(const Index& index) {
  constexpr size_t kRowBytes = sizeof(vesk_mapper_entry);
  for (size_t slot = 0; slot < Index::kSlotCount; ++slot) {
    if (index.slots[slot] % kRowBytes != 0 || index.slots[slot] / kRowBytes >= row_count<Table>) {
      return false;
    }
  }
  for (size_t row = 0; row < row_count<Table>; ++row) {
    const size_t home = index.template home_of<ConstantLoad, kMayBeShort>(
        Table::rows[row].dev_name, kLengths<Table>.of[row], index);
    if (index.slots[home] != row * kRowBytes) return false;
  }
  return true;
}

}  // namespace index_search

// What the lookup by name needs of Table (name_index.h), found and proven by the compiler.
template <typename Table>
struct IndexFor {
  static constexpr bool kKeepsTheRules = table_rules::keeps_the_rules<Table>();
  using Searched = typename index_search::Searched<kKeepsTheRules, Table>::Type;
  static constexpr size_t kRowCount = row_count<Searched>;
  static constexpr size_t kShortest = index_search::kLengths<Searched>.shortest;
  static constexpr size_t kLongest = index_search::kLengths<Searched>.longest;
  // The words that a comparison reads, and whether a name may be shorter than a word and so be
  // read as two halves.
  static constexpr size_t kWords = (kLongest + kWord) / kWord;
  static constexpr bool kMayBeShort = kShortest + 1 < kWord;
  static constexpr index_search::ChosenWords kChosenWords = index_search::kChosenWords<Searched>;
  static constexpr FirstBytes<kLongest> kFirstBytes = index_search::first_bytes_of<Searched>();
  static_assert(index_search::every_row_may_be_a_name<Searched>(kFirstBytes),
                "every name passes the check of its first byte");

  // Four slots a row or more, and two to four rows a bucket where there are buckets.
  static constexpr unsigned kSlotBits = 2 + bits_for(kRowCount);
  static constexpr unsigned kBucketBits = kSlotBits > 4 ? kSlotBits - 4 : 0;
  // Without buckets, slots enough that a seed gives every row a home of its own with a probability
  // of about e^-2 or more, where they are few enough (index_search::kSeedsWithoutBuckets).
  static constexpr unsigned kSlotBitsWithoutBuckets =
      index_search::slot_bits_without_buckets(kRowCount, kSlotBits);
  static constexpr bool kTriesWithoutBuckets =
      kSlotBitsWithoutBuckets <= index_search::kMostSlotBitsWithoutBuckets;
  // Named for every table; its slots are built only where it is tried.
  using WithoutBuckets = NameIndex<kChosenWords.count, kSlotBitsWithoutBuckets, 0>;
  using WithBuckets = NameIndex<kChosenWords.count, kSlotBits, kBucketBits>;
  static constexpr size_t kSeedWithoutBuckets =
      index_search::SeedWithoutBuckets<Searched, kMayBeShort, WithoutBuckets,
                                       kTriesWithoutBuckets>::kSeed;
  static constexpr bool kPlacedWithoutBuckets =
      kSeedWithoutBuckets != index_search::kSeedsWithoutBuckets;
  using Found = index_search::SeedFound<kPlacedWithoutBuckets, Searched, kMayBeShort,
                                        WithoutBuckets, WithBuckets, kSeedWithoutBuckets>;
  using Index = typename Found::Index;
  static constexpr size_t kSeed = Found::kSeed;
  static_assert(Found::kPlaced,
                "no seed tried gives every name a slot of its own: rename a row, which draws new "
                "seeds");
  static constexpr Index kIndex =
      index_search::placed<Searched, Index, kMayBeShort>(index_search::DigestOf<Searched>::kDigest,
                                                         Found::kPlaced ? kSeed : 0)
          .index;
  // The index as the lookup on Arm reads it, beside the first bytes: a copy, so the proof runs
  // over it too.
  static constexpr IndexAndFirstBytes<Index, kLongest> kIndexAndFirstBytes = {kIndex, kFirstBytes};

  static_assert(
      !Found::kPlaced ||
          (index_search::every_row_at_its_home<Searched, kMayBeShort>(kIndex) &&
           index_search::every_row_at_its_home<Searched, kMayBeShort>(kIndexAndFirstBytes.index)),
      "every name is found in the slot it hashes to");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
