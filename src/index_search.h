// SPDX-License-Identifier: Apache-2.0
// What the compiler runs to build the name index of a table (name_index.h), and to prove it.
// None of this runs in a lookup.
//
// It picks the first offset at which the sampled word, with the last word, tells every row from
// every other; then it draws keys from a few seeds for a few shapes until every row has a slot
// of its own. For keys that differ, two rows share a bucket and slot hash for at most
// 2^-32 + 2^(1-b) of uniform keys, b being the bits of both (name_index.h), so a shape with room
// to spare takes few seeds, whatever the names. Where no offset parts the rows, or no seed tried
// gives each a slot, the lookup searches the rows in name order instead: every table that keeps
// the rules builds, and the tries are few enough to build hundreds of rows in a second or two.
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

// The lookup's loads as the compiler can run them.
struct ConstantLoad {
  static constexpr uint32_t half(const char* bytes) {
    return uint32_t{static_cast<unsigned char>(bytes[0])} |
           uint32_t{static_cast<unsigned char>(bytes[1])} << 8 |
           uint32_t{static_cast<unsigned char>(bytes[2])} << 16 |
           uint32_t{static_cast<unsigned char>(bytes[3])} << 24;
  }
};

// Seeds tried for each shape: with room to spare, the first nearly always does.
inline constexpr size_t kSeedsPerShape = 8;
inline constexpr size_t kNone = ~size_t{0};

// The search's pseudo-random sequence: splitmix64's output number n.
constexpr uint64_t splitmix64(uint64_t n) {
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// Seed number seed's keys and multiplier: three outputs of the sequence, none shared with
// another seed.
template <typename Index>
constexpr void set_keys(size_t seed, Index& index) {
  index.keys[0] = splitmix64(3 * seed);
  index.keys[1] = splitmix64(3 * seed + 1);
  index.multiplier = splitmix64(3 * seed + 2) | 1;
}

constexpr size_t bit_ceil(size_t n) {
  size_t power = 1;
  while (power < n) power *= 2;
  return power;
}

// The length of each row's name, found once for every key read from it.
template <size_t kRows>
struct RowLengths {
  size_t of[kRows];
  size_t shortest;
  size_t longest;
};
template <typename Table>
constexpr RowLengths<count_of(Table::rows)> lengths_of_rows() {
  RowLengths<count_of(Table::rows)> made{{}, kDevNameSize, 0};
  for (size_t row = 0; row < count_of(Table::rows); ++row) {
    const size_t length = length_of(Table::rows[row].dev_name);
    made.of[row] = length;
    made.shortest = length < made.shortest ? length : made.shortest;
    made.longest = length > made.longest ? length : made.longest;
  }
  return made;
}
template <typename Table>
inline constexpr RowLengths<count_of(Table::rows)> kLengthsOfRows = lengths_of_rows<Table>();

// The shortest and longest names' lengths where the names are read; 4 where they are not, for a
// table that breaks a rule.
struct Extremes {
  size_t shortest;
  size_t longest;
};
template <typename Table, bool kRead>
constexpr Extremes extremes() {
  if constexpr (kRead) {
    return {kLengthsOfRows<Table>.shortest, kLengthsOfRows<Table>.longest};
  } else {
    return {4, 4};
  }
}

// The key of each row of Table with this sample offset, as the lookup reads it.
template <size_t kRows>
struct RowKeys {
  NameKey keys[kRows];
};
template <typename Table>
constexpr RowKeys<count_of(Table::rows)> keys_of_rows(size_t sample) {
  RowKeys<count_of(Table::rows)> made{};
  for (size_t row = 0; row < count_of(Table::rows); ++row) {
    made.keys[row] = key_of<ConstantLoad, true>(Table::rows[row].dev_name,
                                                kLengthsOfRows<Table>.of[row], sample);
  }
  return made;
}

constexpr bool keys_equal(const NameKey& a, const NameKey& b) {
  return a.last_low == b.last_low && a.last_high == b.last_high && a.sampled_low == b.sampled_low &&
         a.sampled_high == b.sampled_high;
}

// Whether no two rows share a key with this sample offset. Each key goes into a table of its
// own, open-addressed by its hash under the first seed's keys, and meets there only the keys that
// hash near it: a few comparisons a row rather than a sort.
template <typename Table>
constexpr bool keys_differ(size_t sample) {
  constexpr size_t kRows = count_of(Table::rows);
  constexpr size_t kSlots = 4 * bit_ceil(kRows);
  const RowKeys<kRows> made = keys_of_rows<Table>(sample);
  NameIndex<1, kSlots, kRows> index{};
  set_keys(0, index);
  size_t row_in_slot[kSlots] = {};  // the row plus one; 0 for none
  for (size_t row = 0; row < kRows; ++row) {
    size_t slot = index.slot_of(index.hash(made.keys[row]));
    for (; row_in_slot[slot] != 0; slot = (slot + 1) % kSlots) {
      if (keys_equal(made.keys[row_in_slot[slot] - 1], made.keys[row])) return false;
    }
    row_in_slot[slot] = row + 1;
  }
  return true;
}

// The first sample offset from kSample up to kEnd whose keys tell the rows apart, or kNone;
// each tried in a constant evaluation of its own.
template <typename Table, size_t kSample, size_t kEnd>
constexpr size_t first_sample() {
  if constexpr (kSample >= kEnd) {
    return kNone;
  } else if constexpr (keys_differ<Table>(kSample)) {
    return kSample;
  } else {
    return first_sample<Table, kSample + 1, kEnd>();
  }
}

// The sample offset of Table's index, where one is searched for, or kNone. Past the last offset
// tried, every sampled word is the last word.
template <typename Table, bool kSearched>
constexpr size_t sample_of() {
  if constexpr (kSearched) {
    constexpr size_t kLongest = kLengthsOfRows<Table>.longest;
    return first_sample<Table, 0, (kLongest + 1 > kWord ? kLongest + 2 - kWord : 1)>();
  } else {
    return kNone;
  }
}

// The smallest displacement that moves every one of a bucket's count rows to a free slot, or
// kSlots when none does. A displacement moves a bucket's rows together, so two that share a slot
// hash never part.
template <size_t kSlots>
constexpr size_t free_displacement(const bool (&taken)[kSlots], const size_t* rows, size_t count,
                                   const size_t* slot_hash) {
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (slot_hash[rows[i]] == slot_hash[rows[j]]) return kSlots;
    }
  }
  for (size_t d = 0; d < kSlots; ++d) {
    bool free = true;
    for (size_t i = 0; i < count && free; ++i) free = !taken[slot_hash[rows[i]] ^ d];
    if (free) return d;
  }
  return kSlots;
}

// Places every row of Table with this seed's keys, or answers false when some rows cannot all be
// given slots of their own. Two levels: gives each bucket, larger ones first while most slots are
// free, the displacement that moves all its rows to free slots.
template <typename Table, typename Index>
constexpr bool place_rows(size_t seed, size_t sample, Index& index) {
  constexpr size_t kRows = count_of(Table::rows);
  constexpr size_t kBuckets = Index::kBucketCount;
  constexpr size_t kSlots = Index::kSlotCount;
  set_keys(seed, index);
  index.sample = sample;
  const RowKeys<kRows> made = keys_of_rows<Table>(sample);
  bool taken[kSlots] = {};
  size_t bucket_of[kRows] = {};
  size_t slot_hash[kRows] = {};
  // The rows of each bucket, bucket after bucket: bucket b's are rows[first[b]] up to
  // rows[first[b + 1]].
  size_t first[kBuckets + 1] = {};
  for (size_t row = 0; row < kRows; ++row) {
    const uint64_t hash = index.hash(made.keys[row]);
    bucket_of[row] = index.bucket_of(hash);
    slot_hash[row] = index.slot_hash(hash);
    ++first[bucket_of[row] + 1];
  }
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
      const size_t d = free_displacement(taken, members, size, slot_hash);
      if (d == kSlots) return false;
      for (size_t i = 0; i < size; ++i) {
        taken[slot_hash[members[i]] ^ d] = true;
        index.row_of_slot[slot_hash[members[i]] ^ d] = static_cast<typename Index::Row>(members[i]);
      }
      index.displacement[bucket] = static_cast<typename Index::Displacement>(d);
    }
  }
  return true;
}

template <typename Table, typename Index>
constexpr bool places_every_row(size_t seed, size_t sample) {
  Index index{};
  return place_rows<Table>(seed, sample, index);
}

// The first seed from kSeed up to kEnd that places every row in this shape, or kNone; each tried
// in a constant evaluation of its own.
template <typename Table, typename Index, size_t kSample, size_t kSeed, size_t kEnd>
constexpr size_t first_seed() {
  if constexpr (kSeed >= kEnd) {
    return kNone;
  } else if constexpr (places_every_row<Table, Index>(kSeed, kSample)) {
    return kSeed;
  } else {
    return first_seed<Table, Index, kSample, kSeed + 1, kEnd>();
  }
}

struct IndexShape {
  size_t buckets;
  size_t slots;
  size_t seed;
};

// The shapes tried, likeliest first, or {0, 0, kNone} past the last. For a small table, one level
// with four slots a row or more, where a seed gives every row a slot of its own often enough (the
// chance falls as rows^2 / slots grows) and a lookup reads no displacement; then two levels,
// with about four slots a bucket and half the slots free, which leaves each bucket room to move.
constexpr IndexShape shape_number(size_t rows, size_t k) {
  const size_t least = bit_ceil(rows < 8 ? 8 : rows);
  const IndexShape shapes[] = {
      {1, 4 * least, kNone}, {least / 2, 2 * least, kNone}, {least, 4 * least, kNone}};
  const size_t skipped = rows * rows <= 16 * least ? 0 : 1;
  return k + skipped < count_of(shapes) ? shapes[k + skipped] : IndexShape{0, 0, kNone};
}

template <typename Table, size_t kBuckets, size_t kSlots>
using IndexOf = NameIndex<kBuckets, kSlots, count_of(Table::rows)>;

// The first shape and seed that index Table with this sample offset, or {0, 0, kNone}.
template <typename Table, size_t kSample, size_t kSeeds, size_t k = 0>
constexpr IndexShape find_shape() {
  constexpr IndexShape kShape = shape_number(count_of(Table::rows), k);
  if constexpr (kShape.slots == 0 || kSample == kNone) {
    return {0, 0, kNone};
  } else {
    using Index = IndexOf<Table, kShape.buckets, kShape.slots>;
    // cppcheck-suppress internalAstError ; it reads the template arguments as comparisons
    constexpr size_t kSeed = first_seed<Table, Index, kSample, 0, kSeeds>();
    if constexpr (kSeed != kNone) {
      return {kShape.buckets, kShape.slots, kSeed};
    } else {
      return find_shape<Table, kSample, kSeeds, k + 1>();
    }
  }
}

// The index built, where there is one; an empty one, never read, where there is not. A free
// function rather than a member of IndexFor, whose static members it initialises: a class is
// incomplete in its own initialisers.
template <typename Table, typename Index, bool kIndexed>
constexpr Index built_index(size_t seed, size_t sample) {
  Index index{};
  if constexpr (kIndexed) place_rows<Table>(seed, sample, index);
  return index;
}

// The proof, through the lookup's own hash: every row sits in the slot its name hashes to, so
// no two rows share one and none is left out.
template <typename Table, typename Index>
constexpr bool every_row_in_its_own_slot(const Index& index) {
  for (size_t row = 0; row < count_of(Table::rows); ++row) {
    const char* name = Table::rows[row].dev_name;
    const size_t slot =
        index.slot_of(index.hash(key_of<ConstantLoad, true>(name, length_of(name), index.sample)));
    if (slot >= count_of(index.row_of_slot) || index.row_of_slot[slot] != row) return false;
  }
  return true;
}

// The rows in name order, where the lookup searches them; none where it uses the index.
template <typename Row, size_t kRows>
struct RowsByName {
  Row rows[kRows];
};
template <typename Table, typename Row, bool kSearched>
constexpr RowsByName<Row, kSearched ? count_of(Table::rows) : 1> rows_by_name() {
  RowsByName<Row, kSearched ? count_of(Table::rows) : 1> made{};
  if constexpr (kSearched) {
    const auto order = table_rules::rows_by_name(Table::rows);
    for (size_t i = 0; i < count_of(made.rows); ++i) made.rows[i] = static_cast<Row>(order.rows[i]);
  }
  return made;
}

// The proof of the order the lookup searches: every row once, each name before the next.
template <typename Table, typename Row, size_t kCount>
constexpr bool every_row_in_name_order(const Row (&order)[kCount]) {
  if (kCount != count_of(Table::rows)) return false;
  for (size_t i = 0; i < kCount; ++i) {
    if (order[i] >= kCount) return false;
    if (i > 0 && compare_bytes(Table::rows[order[i - 1]].dev_name, Table::rows[order[i]].dev_name,
                               kDevNameSize) >= 0) {
      return false;
    }
  }
  return true;
}

}  // namespace index_search

// What the lookup by name needs of Table (name_index.h), found and proven by the compiler.
// kSeeds bounds the seeds tried for each shape; with none, the rows are searched in name order.
template <typename Table, size_t kSeeds = index_search::kSeedsPerShape>
struct IndexFor {
  // A table that breaks a rule gets that rule's message alone (table_rules.h): nothing below
  // reads its names, and no search runs.
  static constexpr bool kKeepsTheRules = table_rules::keeps_the_rules<Table>();
  static constexpr size_t kRows = count_of(Table::rows);
  static constexpr size_t kShortest = index_search::extremes<Table, kKeepsTheRules>().shortest;
  static constexpr size_t kLongest = index_search::extremes<Table, kKeepsTheRules>().longest;

  static constexpr size_t kSample =
      index_search::sample_of<Table, (kKeepsTheRules && kSeeds != 0)>();
  static constexpr index_search::IndexShape kShape =
      index_search::find_shape<Table, kSample, kSeeds>();
  static constexpr bool kIndexed = kShape.slots != 0;

  using Index = NameIndex<(kIndexed ? kShape.buckets : 1), (kIndexed ? kShape.slots : 8), kRows>;
  static constexpr Index kIndex =
      index_search::built_index<Table, Index, kIndexed>(kShape.seed, kSample);
  static constexpr auto kByName =
      index_search::rows_by_name<Table, typename Index::Row, (kKeepsTheRules && !kIndexed)>();

  static_assert(kShortest >= 4, "keys are read from names of four characters or more");
  static_assert(!kIndexed || index_search::every_row_in_its_own_slot<Table>(kIndex),
                "every name hashes to a slot of its own");
  static_assert(kIndexed || !kKeepsTheRules ||
                    index_search::every_row_in_name_order<Table>(kByName.rows),
                "the rows searched are every row, in name order");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
