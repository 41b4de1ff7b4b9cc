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

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "endpoint_table.h"
#include "name_index.h"

namespace vesk_mapper {
namespace index_search {

// The search's bounds: seeds tried for each shape, and how far the slots may grow past the
// smallest power of two that holds every row.
inline constexpr std::size_t kSeedsPerShape = 64;
inline constexpr std::size_t kMaxGrowth = 4;

constexpr uint64_t seed_number(std::size_t n) {
  // splitmix64's finaliser over n: well-spread odd multipliers.
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return (z ^ (z >> 31)) | 1;
}

template <std::size_t kRows>
constexpr std::size_t shortest_name(const vesk_mapper_entry (&table)[kRows]) {
  std::size_t shortest = kDevNameSize;
  for (const auto& entry : table) {
    const std::size_t length = std::char_traits<char>::length(entry.dev_name);
    if (length < shortest) shortest = length;
  }
  return shortest;
}

template <std::size_t kRows>
constexpr std::size_t longest_name(const vesk_mapper_entry (&table)[kRows]) {
  std::size_t longest = 0;
  for (const auto& entry : table) {
    const std::size_t length = std::char_traits<char>::length(entry.dev_name);
    if (length > longest) longest = length;
  }
  return longest;
}

// The smallest displacement that moves every one of a bucket's count rows to a free slot, or
// kSlots when none does. A displacement moves a bucket's rows together, so two that share a slot
// hash never part.
template <std::size_t kSlots, typename Row>
constexpr std::size_t free_displacement(const Row (&row_of_slot)[kSlots], Row no_row,
                                        const std::size_t* rows, std::size_t count,
                                        const std::size_t* slot_hash) {
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (slot_hash[rows[i]] == slot_hash[rows[j]]) return kSlots;
    }
  }
  for (std::size_t d = 0; d < kSlots; ++d) {
    bool free = true;
    for (std::size_t i = 0; i < count && free; ++i) {
      free = row_of_slot[slot_hash[rows[i]] ^ d] == no_row;
    }
    if (free) return d;
  }
  return kSlots;
}

// Two levels: gives each bucket, larger ones first while most slots are free, the displacement
// that moves all its rows to free slots; false when some bucket has none.
template <std::size_t kBuckets, std::size_t kSlots, std::size_t kRows>
constexpr bool place_buckets(const std::size_t (&bucket_of)[kRows],
                             const std::size_t (&slot_hash)[kRows],
                             NameIndex<kBuckets, kSlots, kRows>& index) {
  using Index = NameIndex<kBuckets, kSlots, kRows>;
  // The rows of each bucket, bucket after bucket: bucket b's are rows[first[b]] up to
  // rows[first[b + 1]].
  std::size_t first[kBuckets + 1] = {};
  for (const std::size_t bucket : bucket_of) ++first[bucket + 1];
  std::size_t largest = 0;
  for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
    if (first[bucket + 1] > largest) largest = first[bucket + 1];
    first[bucket + 1] += first[bucket];
  }
  std::size_t rows[kRows] = {};
  std::size_t filled[kBuckets] = {};
  for (std::size_t row = 0; row < kRows; ++row) {
    rows[first[bucket_of[row]] + filled[bucket_of[row]]++] = row;
  }
  for (std::size_t size = largest; size > 0; --size) {
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
      if (first[bucket + 1] - first[bucket] != size) continue;
      const std::size_t* members = rows + first[bucket];
      const std::size_t d =
          free_displacement(index.row_of_slot, Index::kNoRow, members, size, slot_hash);
      if (d == kSlots) return false;
      for (std::size_t i = 0; i < size; ++i) {
        index.row_of_slot[slot_hash[members[i]] ^ d] = static_cast<typename Index::Row>(members[i]);
      }
      index.displacement[bucket] = static_cast<typename Index::Displacement>(d);
    }
  }
  return true;
}

// Places every row of table with this seed, or answers false when some names cannot all be
// given slots of their own.
template <const auto& table, std::size_t kBuckets, std::size_t kSlots>
constexpr bool place_rows(uint64_t seed, NameIndex<kBuckets, kSlots, std::size(table)>& index) {
  constexpr std::size_t kRows = std::size(table);
  using Index = NameIndex<kBuckets, kSlots, kRows>;
  for (auto& row : index.row_of_slot) row = Index::kNoRow;
  std::size_t bucket_of[kRows] = {};
  std::size_t slot_hash[kRows] = {};
  for (std::size_t row = 0; row < kRows; ++row) {
    const char* name = table[row].dev_name;
    const uint64_t hash = name_hash(name, std::char_traits<char>::length(name), seed);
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

template <const auto& table, std::size_t kBuckets, std::size_t kSlots>
constexpr bool places_every_row(uint64_t seed) {
  NameIndex<kBuckets, kSlots, std::size(table)> index{};
  return place_rows<table>(seed, index);
}

// The first seed from number n up to kEnd that places every row in this shape, or 0.
template <const auto& table, std::size_t kBuckets, std::size_t kSlots, std::size_t n,
          std::size_t kEnd>
constexpr uint64_t first_seed() {
  if constexpr (n == kEnd) {
    return 0;
  } else if constexpr (places_every_row<table, kBuckets, kSlots>(seed_number(n))) {
    return seed_number(n);
  } else {
    return first_seed<table, kBuckets, kSlots, n + 1, kEnd>();
  }
}

constexpr std::size_t bit_ceil(std::size_t n) {
  std::size_t power = 1;
  while (power < n) power *= 2;
  return power;
}

struct IndexShape {
  std::size_t buckets;
  std::size_t slots;
  uint64_t seed;
};

// The shapes tried, smallest first, or {0, 0, 0} past the last. One level, where a seed may
// plausibly give every row a slot of its own within kMaxGrowth times the rows (the chance falls
// as rows^2 / slots grows); then two levels, with about four slots a bucket and half the slots
// free, which leaves each bucket room to move.
constexpr IndexShape shape_number(std::size_t rows, std::size_t k) {
  const std::size_t least = bit_ceil(rows < 8 ? 8 : rows);
  const IndexShape one_level[] = {{1, least, 0}, {1, 2 * least, 0}, {1, kMaxGrowth * least, 0}};
  const IndexShape two_levels[] = {{least / 2, 2 * least, 0}, {least, kMaxGrowth * least, 0}};
  const std::size_t one_level_count = rows * rows <= 16 * kMaxGrowth * least ? 3 : 0;
  if (k < one_level_count) return one_level[k];
  if (k - one_level_count < 2) return two_levels[k - one_level_count];
  return {0, 0, 0};
}

// The first shape and seed that index table, or {0, 0, 0}.
template <const auto& table, std::size_t kFirstSeed, std::size_t k = 0>
constexpr IndexShape find_shape() {
  constexpr IndexShape kShape = shape_number(std::size(table), k);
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

}  // namespace index_search

template <const auto& table, std::size_t kFirstSeed>
struct IndexFor {
  static constexpr std::size_t kRows = std::size(table);
  static constexpr std::size_t kShortest = index_search::shortest_name(table);
  static constexpr std::size_t kLongest = index_search::longest_name(table);
  static_assert(kShortest >= 4, "the hash reads names of four characters or more");

  static constexpr index_search::IndexShape kShape = index_search::find_shape<table, kFirstSeed>();
  static_assert(kShape.slots != 0,
                "no seed among the kSeedsPerShape tried for each shape gives every name a slot of "
                "its own: raise kSeedsPerShape in index_search.h");
  using Index = NameIndex<(kShape.slots == 0 ? 1 : kShape.buckets),
                          (kShape.slots == 0 ? 8 : kShape.slots), kRows>;

  static constexpr Index build() {
    Index index{};
    index_search::place_rows<table>(kShape.seed, index);
    return index;
  }
  static constexpr Index kIndex = build();

  // The proof, through the lookup's own hash: every row sits in the slot its name hashes to, so
  // no two rows share one.
  static constexpr bool every_row_in_its_own_slot() {
    for (std::size_t row = 0; row < kRows; ++row) {
      const char* name = table[row].dev_name;
      const std::size_t slot =
          kIndex.slot_of(name_hash(name, std::char_traits<char>::length(name), kShape.seed));
      if (slot >= std::size(kIndex.row_of_slot) || kIndex.row_of_slot[slot] != row) return false;
    }
    return true;
  }
  static constexpr std::size_t occupied_slots() {
    std::size_t occupied = 0;
    for (const auto row : kIndex.row_of_slot) occupied += row != Index::kNoRow ? 1 : 0;
    return occupied;
  }
  static_assert(kRows < Index::kNoRow, "row numbers fit the index beside kNoRow");
  static_assert(every_row_in_its_own_slot(), "every name hashes to a slot of its own");
  static_assert(occupied_slots() == kRows, "no two names share a slot");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
