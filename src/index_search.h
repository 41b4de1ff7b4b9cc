// SPDX-License-Identifier: Apache-2.0
// What the compiler runs to build the name index of a table (name_index.h): it draws keys from
// a sequence of seeds and tries shapes until every name hashes to a slot of its own, then
// proves the index it built, so an edit of the table that keeps its rules builds with no other
// change. None of this runs in a lookup.
//
// Each seed is tried in a constant evaluation of its own, and the search stops at the first that
// works, so that tables of a few hundred names stay within the compilers' default limits. Two
// rows share a bucket and slot hash for at most 2^-31 + 2^(1-b) of uniform keys, b being the
// bits of both (name_index.h), so a shape with room to spare takes few seeds, whatever the names.
#ifndef VESKMAPPER_SRC_INDEX_SEARCH_H_
#define VESKMAPPER_SRC_INDEX_SEARCH_H_

#include <stddef.h>
#include <stdint.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"
#include "name_index.h"

namespace vesk_mapper {
namespace index_search {

// The search's bounds: seeds tried for each shape, and how far the slots may grow past the
// smallest power of two that holds every row.
inline constexpr size_t kSeedsPerShape = 64;
inline constexpr size_t kMaxGrowth = 4;

// The search's pseudo-random sequence: splitmix64's output number n.
constexpr uint64_t splitmix64(uint64_t n) {
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// Seed number seed's keys: each word's two NH keys from one output of the sequence, the
// multiplier from another, none shared with another seed.
inline constexpr size_t kOutputsPerSeed = 16;
static_assert(words_of(kDevNameSize - 1) + 1 <= kOutputsPerSeed, "a seed's outputs hold its keys");

template <typename Index>
constexpr void set_keys(size_t seed, Index& index) {
  for (size_t word = 0; word < count_of(index.keys); ++word) {
    index.keys[word] = splitmix64(seed * kOutputsPerSeed + word);
  }
  index.multiplier = splitmix64(seed * kOutputsPerSeed + kOutputsPerSeed - 1) | 1;
}

template <size_t kRows>
constexpr size_t shortest_name(const vesk_mapper_entry (&table)[kRows]) {
  size_t shortest = kDevNameSize;
  for (const auto& entry : table) {
    const size_t length = length_of(entry.dev_name);
    if (length < shortest) shortest = length;
  }
  return shortest;
}

template <size_t kRows>
constexpr size_t longest_name(const vesk_mapper_entry (&table)[kRows]) {
  size_t longest = 0;
  for (const auto& entry : table) {
    const size_t length = length_of(entry.dev_name);
    if (length > longest) longest = length;
  }
  return longest;
}

// The smallest displacement that moves every one of a bucket's count rows to a free slot, or
// kSlots when none does. A displacement moves a bucket's rows together, so two that share a slot
// hash never part.
template <size_t kSlots, typename Row>
constexpr size_t free_displacement(const Row (&row_of_slot)[kSlots], Row no_row, const size_t* rows,
                                   size_t count, const size_t* slot_hash) {
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (slot_hash[rows[i]] == slot_hash[rows[j]]) return kSlots;
    }
  }
  for (size_t d = 0; d < kSlots; ++d) {
    bool free = true;
    for (size_t i = 0; i < count && free; ++i) {
      free = row_of_slot[slot_hash[rows[i]] ^ d] == no_row;
    }
    if (free) return d;
  }
  return kSlots;
}

// Two levels: gives each bucket, larger ones first while most slots are free, the displacement
// that moves all its rows to free slots; false when some bucket has none.
template <typename Index, size_t kRows>
constexpr bool place_buckets(const size_t (&bucket_of)[kRows], const size_t (&slot_hash)[kRows],
                             Index& index) {
  constexpr size_t kBuckets = Index::kBucketCount;
  constexpr size_t kSlots = Index::kSlotCount;
  // The rows of each bucket, bucket after bucket: bucket b's are rows[first[b]] up to
  // rows[first[b + 1]].
  size_t first[kBuckets + 1] = {};
  for (const size_t bucket : bucket_of) ++first[bucket + 1];
  size_t largest = 0;
  for (size_t bucket = 0; bucket < kBuckets; ++bucket) {
    if (first[bucket + 1] > largest) largest = first[bucket + 1];
    first[bucket + 1] += first[bucket];
  }
  size_t rows[kRows] = {};
  size_t filled[kBuckets] = {};
  for (size_t row = 0; row < kRows; ++row) {
    rows[first[bucket_of[row]] + filled[bucket_of[row]]++] = row;
  }
  for (size_t size = largest; size > 0; --size) {
    for (size_t bucket = 0; bucket < kBuckets; ++bucket) {
      if (first[bucket + 1] - first[bucket] != size) continue;
      const size_t* members = rows + first[bucket];
      const size_t d =
          free_displacement(index.row_of_slot, Index::kNoRow, members, size, slot_hash);
      if (d == kSlots) return false;
      for (size_t i = 0; i < size; ++i) {
        index.row_of_slot[slot_hash[members[i]] ^ d] = static_cast<typename Index::Row>(members[i]);
      }
      index.displacement[bucket] = static_cast<typename Index::Displacement>(d);
    }
  }
  return true;
}

// Places every row of table with this seed's keys, or answers false when some names cannot all
// be given slots of their own.
template <const auto& table, typename Index>
constexpr bool place_rows(size_t seed, Index& index) {
  constexpr size_t kRows = count_of(table);
  set_keys(seed, index);
  for (auto& row : index.row_of_slot) row = Index::kNoRow;
  size_t bucket_of[kRows] = {};
  size_t slot_hash[kRows] = {};
  for (size_t row = 0; row < kRows; ++row) {
    const char* name = table[row].dev_name;
    const uint64_t hash = index.hash(name, length_of(name));
    bucket_of[row] = index.bucket_of(hash);
    slot_hash[row] = index.slot_hash(hash);
    if constexpr (Index::kBucketCount == 1) {  // one level: a slot each, or no index
      if (index.row_of_slot[slot_hash[row]] != Index::kNoRow) return false;
      index.row_of_slot[slot_hash[row]] = static_cast<typename Index::Row>(row);
    }
  }
  if constexpr (Index::kBucketCount > 1) {
    return place_buckets(bucket_of, slot_hash, index);
  } else {
    return true;
  }
}

template <const auto& table, typename Index>
constexpr bool places_every_row(size_t seed) {
  Index index{};
  return place_rows<table>(seed, index);
}

inline constexpr size_t kNoSeed = ~size_t{0};

// The first seed from n up to kEnd that places every row in this shape, or kNoSeed.
template <const auto& table, typename Index, size_t n, size_t kEnd>
constexpr size_t first_seed() {
  if constexpr (n == kEnd) {
    return kNoSeed;
  } else if constexpr (places_every_row<table, Index>(n)) {
    return n;
  } else {
    return first_seed<table, Index, n + 1, kEnd>();
  }
}

constexpr size_t bit_ceil(size_t n) {
  size_t power = 1;
  while (power < n) power *= 2;
  return power;
}

struct IndexShape {
  size_t buckets;
  size_t slots;
  size_t seed;
};

// The shapes tried, smallest first, or {0, 0, kNoSeed} past the last. One level, where a seed
// may plausibly give every row a slot of its own within kMaxGrowth times the rows (the chance
// falls as rows^2 / slots grows); then two levels, with about four slots a bucket and half the
// slots free, which leaves each bucket room to move.
constexpr IndexShape shape_number(size_t rows, size_t k) {
  const size_t least = bit_ceil(rows < 8 ? 8 : rows);
  const IndexShape one_level[] = {
      {1, least, kNoSeed}, {1, 2 * least, kNoSeed}, {1, kMaxGrowth * least, kNoSeed}};
  const IndexShape two_levels[] = {{least / 2, 2 * least, kNoSeed},
                                   {least, kMaxGrowth * least, kNoSeed}};
  const size_t one_level_count = rows * rows <= 16 * kMaxGrowth * least ? 3 : 0;
  if (k < one_level_count) return one_level[k];
  if (k - one_level_count < 2) return two_levels[k - one_level_count];
  return {0, 0, kNoSeed};
}

template <const auto& table, size_t kBuckets, size_t kSlots>
using IndexOf = NameIndex<words_of(longest_name(table)), kBuckets, kSlots, count_of(table)>;

// The first shape and seed that index table, or {0, 0, kNoSeed}.
template <const auto& table, size_t kFirstSeed, size_t k = 0>
constexpr IndexShape find_shape() {
  constexpr IndexShape kShape = shape_number(count_of(table), k);
  if constexpr (kShape.slots == 0) {
    return kShape;
  } else {
    using Index = IndexOf<table, kShape.buckets, kShape.slots>;
    // cppcheck-suppress internalAstError ; it reads the template arguments as comparisons
    constexpr size_t kSeed = first_seed<table, Index, kFirstSeed, kFirstSeed + kSeedsPerShape>();
    if constexpr (kSeed != kNoSeed) {
      return {kShape.buckets, kShape.slots, kSeed};
    } else {
      return find_shape<table, kFirstSeed, k + 1>();
    }
  }
}

// The index of table in this shape with this seed's keys. A free function rather than a member
// of IndexFor, whose static members it initialises: a class is incomplete in its own
// initialisers.
template <const auto& table, typename Index>
constexpr Index built_index(size_t seed) {
  Index index{};
  place_rows<table>(seed, index);
  return index;
}

// The proof, through the lookup's own hash: every row sits in the slot its name hashes to, so
// no two rows share one.
template <const auto& table, typename Index>
constexpr bool every_row_in_its_own_slot(const Index& index) {
  for (size_t row = 0; row < count_of(table); ++row) {
    const char* name = table[row].dev_name;
    const size_t slot = index.slot_of(index.hash(name, length_of(name)));
    if (slot >= count_of(index.row_of_slot) || index.row_of_slot[slot] != row) return false;
  }
  return true;
}

template <typename Index>
constexpr size_t occupied_slots(const Index& index) {
  size_t occupied = 0;
  for (const auto row : index.row_of_slot) occupied += row != Index::kNoRow ? 1 : 0;
  return occupied;
}

// Two rows whose names hash alike under a seed's keys, or {rows, rows}.
template <const auto& table>
constexpr table_rules::RowPair first_rows_hashing_alike(size_t seed) {
  IndexOf<table, 1, 8> index{};
  set_keys(seed, index);
  uint64_t hashes[count_of(table)] = {};
  for (size_t row = 0; row < count_of(table); ++row) {
    hashes[row] = index.hash(table[row].dev_name, length_of(table[row].dev_name));
    for (size_t other = 0; other < row; ++other) {
      if (hashes[other] == hashes[row]) return {other, row};
    }
  }
  return {count_of(table), count_of(table)};
}

// Called only when the search fails: the compilers' messages name the rows, through the
// template arguments of these.
template <size_t... kRows>
inline constexpr bool kRowsTheSearchCannotPart = false;

template <const auto& table, size_t kRow, size_t kOtherRow>
constexpr void rows_hash_alike_under_every_seed() {
  static_assert(kRowsTheSearchCannotPart<kRow, kOtherRow>,
                "these two rows hash alike under the seeds tried: a fault in the hash, to be "
                "reported with the table, not a limit to raise");
}
template <const auto& table, size_t kRows>
constexpr void no_seed_separates_the_rows() {
  static_assert(kRowsTheSearchCannotPart<kRows>,
                "no seed tried gives every name of this table (of this many rows) a slot of its "
                "own, though no two hash alike: a fault in the search, to be reported with the "
                "table, not a limit to raise");
}

// Whether the search found an index; where it did not, why, naming the rows it can.
template <const auto& table, size_t kFirstSeed, bool kFound>
constexpr bool search_succeeded() {
  if constexpr (kFound) {
    return true;
  } else {
    constexpr table_rules::RowPair kAlike = first_rows_hashing_alike<table>(kFirstSeed);
    if constexpr (kAlike.row != count_of(table)) {
      (void)&rows_hash_alike_under_every_seed<table, kAlike.row, kAlike.other_row>;
    } else {
      (void)&no_seed_separates_the_rows<table, count_of(table)>;
    }
    return false;
  }
}

// The shape of the index of a table that keeps the rules; a stand-in for one that does not.
template <const auto& table, size_t kFirstSeed, bool kKeepsTheRules>
constexpr IndexShape shape_of() {
  if constexpr (kKeepsTheRules) {
    return find_shape<table, kFirstSeed>();
  } else {
    return {1, 8, 0};
  }
}

// The index itself where there is one to build; an empty one, never read, where there is not.
template <const auto& table, typename Index, bool kIndexed>
constexpr Index index_of(size_t seed) {
  if constexpr (kIndexed) {
    return built_index<table, Index>(seed);
  } else {
    return Index{};
  }
}

}  // namespace index_search

template <const auto& table, size_t kFirstSeed = 0>
struct IndexFor {
  // A table that breaks a rule gets that rule's message alone (endpoint_table.h): nothing below
  // reads its names, and no search runs.
  static constexpr bool kKeepsTheRules = table_rules::keeps_the_rules<table>();
  static constexpr size_t kRows = count_of(table);
  static constexpr size_t kShortest = kKeepsTheRules ? index_search::shortest_name(table) : 4;
  static constexpr size_t kLongest = kKeepsTheRules ? index_search::longest_name(table) : 4;

  static constexpr index_search::IndexShape kShape =
      index_search::shape_of<table, kFirstSeed, kKeepsTheRules>();
  // Where the search fails, its message alone, naming the rows it can.
  static constexpr bool kFound =
      index_search::search_succeeded<table, kFirstSeed, (kShape.slots != 0)>();
  // Only a table that keeps the rules and was searched with success is indexed and proven.
  static constexpr bool kIndexed = kKeepsTheRules && kFound;
  using Index = NameIndex<words_of(kLongest), (kShape.slots == 0 ? 1 : kShape.buckets),
                          (kShape.slots == 0 ? 8 : kShape.slots), kRows>;
  static constexpr Index kIndex = index_search::index_of<table, Index, kIndexed>(kShape.seed);

  static_assert(kRows < Index::kNoRow, "row numbers fit the index beside kNoRow");
  static_assert(kShortest >= 4, "the hash reads names of four characters or more");
  static_assert(!kIndexed || index_search::every_row_in_its_own_slot<table>(kIndex),
                "every name hashes to a slot of its own");
  static_assert(!kIndexed || index_search::occupied_slots(kIndex) == kRows,
                "no two names share a slot");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
