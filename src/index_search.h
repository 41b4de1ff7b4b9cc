// SPDX-License-Identifier: Apache-2.0
// What the compiler runs to build the name index of a table (name_index.h): it searches shapes
// and seeds until every name hashes to a slot of its own, then proves the index it built, so an
// edit of the table that keeps its rules builds with no other change. None of this runs in a
// lookup.
//
// Each seed is tried in a constant evaluation of its own, and the search stops at the first that
// works, so that tables of a few hundred names stay within the compilers' default limits.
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

constexpr uint64_t seed_number(size_t n) {
  // splitmix64's finaliser over n: well-spread odd multipliers.
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return (z ^ (z >> 31)) | 1;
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
template <size_t kBuckets, size_t kSlots, size_t kRows>
constexpr bool place_buckets(const size_t (&bucket_of)[kRows], const size_t (&slot_hash)[kRows],
                             NameIndex<kBuckets, kSlots, kRows>& index) {
  using Index = NameIndex<kBuckets, kSlots, kRows>;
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

// Places every row of table with this seed, or answers false when some names cannot all be
// given slots of their own.
template <const auto& table, size_t kBuckets, size_t kSlots>
constexpr bool place_rows(uint64_t seed, NameIndex<kBuckets, kSlots, count_of(table)>& index) {
  constexpr size_t kRows = count_of(table);
  using Index = NameIndex<kBuckets, kSlots, kRows>;
  for (auto& row : index.row_of_slot) row = Index::kNoRow;
  size_t bucket_of[kRows] = {};
  size_t slot_hash[kRows] = {};
  for (size_t row = 0; row < kRows; ++row) {
    const char* name = table[row].dev_name;
    const uint64_t hash = name_hash(name, length_of(name), seed);
    bucket_of[row] = Index::bucket_of(hash);
    slot_hash[row] = Index::slot_hash(hash);
    if constexpr (kBuckets == 1) {  // one level: a slot each, or this seed fails
      if (index.row_of_slot[slot_hash[row]] != Index::kNoRow) return false;
      index.row_of_slot[slot_hash[row]] = static_cast<typename Index::Row>(row);
    }
  }
  if constexpr (kBuckets > 1) {
    return place_buckets(bucket_of, slot_hash, index);
  } else {
    return true;
  }
}

template <const auto& table, size_t kBuckets, size_t kSlots>
constexpr bool places_every_row(uint64_t seed) {
  NameIndex<kBuckets, kSlots, count_of(table)> index{};
  return place_rows<table>(seed, index);
}

// The first seed from number n up to kEnd that places every row in this shape, or 0.
template <const auto& table, size_t kBuckets, size_t kSlots, size_t n, size_t kEnd>
constexpr uint64_t first_seed() {
  if constexpr (n == kEnd) {
    return 0;
  } else if constexpr (places_every_row<table, kBuckets, kSlots>(seed_number(n))) {
    return seed_number(n);
  } else {
    return first_seed<table, kBuckets, kSlots, n + 1, kEnd>();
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
  uint64_t seed;
};

// The shapes tried, smallest first, or {0, 0, 0} past the last. One level, where a seed may
// plausibly give every row a slot of its own within kMaxGrowth times the rows (the chance falls
// as rows^2 / slots grows); then two levels, with about four slots a bucket and half the slots
// free, which leaves each bucket room to move.
constexpr IndexShape shape_number(size_t rows, size_t k) {
  const size_t least = bit_ceil(rows < 8 ? 8 : rows);
  const IndexShape one_level[] = {{1, least, 0}, {1, 2 * least, 0}, {1, kMaxGrowth * least, 0}};
  const IndexShape two_levels[] = {{least / 2, 2 * least, 0}, {least, kMaxGrowth * least, 0}};
  const size_t one_level_count = rows * rows <= 16 * kMaxGrowth * least ? 3 : 0;
  if (k < one_level_count) return one_level[k];
  if (k - one_level_count < 2) return two_levels[k - one_level_count];
  return {0, 0, 0};
}

// The first shape and seed that index table, or {0, 0, 0}.
template <const auto& table, size_t kFirstSeed, size_t k = 0>
constexpr IndexShape find_shape() {
  constexpr IndexShape kShape = shape_number(count_of(table), k);
  if constexpr (kShape.slots == 0) {
    return kShape;
  } else {
    constexpr uint64_t kSeed =
        first_seed<table, kShape.buckets, kShape.slots, kFirstSeed, kFirstSeed + kSeedsPerShape>();
    if constexpr (kSeed != 0) {
      return {kShape.buckets, kShape.slots, kSeed};
    } else {
      return find_shape<table, kFirstSeed, k + 1>();
    }
  }
}

// The index of table in this shape with this seed. A free function rather than a member of
// IndexFor, whose static members it initialises: a class is incomplete in its own initialisers.
template <const auto& table, typename Index>
constexpr Index built_index(uint64_t seed) {
  Index index{};
  place_rows<table>(seed, index);
  return index;
}

// The proof, through the lookup's own hash: every row sits in the slot its name hashes to, so
// no two rows share one.
template <const auto& table, typename Index>
constexpr bool every_row_in_its_own_slot(const Index& index, uint64_t seed) {
  for (size_t row = 0; row < count_of(table); ++row) {
    const char* name = table[row].dev_name;
    const size_t slot = index.slot_of(name_hash(name, length_of(name), seed));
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

}  // namespace index_search

template <const auto& table, size_t kFirstSeed>
struct IndexFor {
  static constexpr size_t kRows = count_of(table);
  static constexpr size_t kShortest = index_search::shortest_name(table);
  static constexpr size_t kLongest = index_search::longest_name(table);
  static_assert(kShortest >= 4, "the hash reads names of four characters or more");

  static constexpr index_search::IndexShape kShape = index_search::find_shape<table, kFirstSeed>();
  static_assert(kShape.slots != 0,
                "no seed among the kSeedsPerShape tried for each shape gives every name a slot of "
                "its own: raise kSeedsPerShape in index_search.h");
  using Index = NameIndex<(kShape.slots == 0 ? 1 : kShape.buckets),
                          (kShape.slots == 0 ? 8 : kShape.slots), kRows>;
  static constexpr Index kIndex = index_search::built_index<table, Index>(kShape.seed);

  static_assert(kRows < Index::kNoRow, "row numbers fit the index beside kNoRow");
  static_assert(index_search::every_row_in_its_own_slot<table>(kIndex, kShape.seed),
                "every name hashes to a slot of its own");
  static_assert(index_search::occupied_slots(kIndex) == kRows, "no two names share a slot");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
