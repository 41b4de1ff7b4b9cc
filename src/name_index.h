// SPDX-License-Identifier: Apache-2.0
// The index that takes a name to the one row that could hold it, for any table of endpoints: a
// perfect hash found and proven by the compiler.
//
// A name is hashed from its length and three of its words, the last ending at its terminator,
// so nothing is read that a whole-name comparison would not read. Where a seed spreads the
// table's names over slots of their own, the hash's top bits are the slot. A larger table gets
// two levels (hash and displace): the top bits pick a bucket, and the bucket's displacement,
// XORed into the next bits, a slot. The compiler searches seeds and sizes for each table, and
// the static_asserts in IndexFor prove the result: an edit of the table that keeps its rules
// builds with no other change, and one the search cannot index fails the build saying what to
// do.
#ifndef VESKMAPPER_SRC_NAME_INDEX_H_
#define VESKMAPPER_SRC_NAME_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

#include "endpoint_table.h"

namespace vesk_mapper {

inline constexpr std::size_t kWord = sizeof(uint64_t);

// Eight bytes as a little-endian word, written out so that compilers turn it into one load.
constexpr uint64_t word_at(const char* bytes) {
  const auto byte = [bytes](unsigned i) {
    return uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  };
  return byte(0) | byte(1) | byte(2) | byte(3) | byte(4) | byte(5) | byte(6) | byte(7);
}

constexpr uint64_t rotate_left(uint64_t word, unsigned bits) {
  return (word << bits) | (word >> (64 - bits));
}

// Reads the first, the middle and the last word of the name and its terminator, all within
// name[0, length + 1) for a name of seven bytes or more: names of up to 22 bytes are read whole.
// The multiplication carries every bit of the mix into the top bits, which the index uses.
constexpr uint64_t name_hash(const char* name, std::size_t length, uint64_t seed) {
  const std::size_t size = length + 1;
  const uint64_t mixed = word_at(name) ^ rotate_left(word_at(name + size / 2 - kWord / 2), 21) ^
                         rotate_left(word_at(name + size - kWord), 42) ^ length;
  return mixed * seed;
}

constexpr unsigned log2_of(std::size_t power_of_two) {
  unsigned bits = 0;
  while ((std::size_t{1} << bits) < power_of_two) ++bits;
  return bits;
}

// Holds any value below kLimit, and kLimit's type's largest value as "none".
template <std::size_t kLimit>
using SmallestIndexType = std::conditional_t<(kLimit < 0xff), uint8_t, uint16_t>;

// kBuckets == 1: one level, no displacement.
template <std::size_t kBuckets, std::size_t kSlots, std::size_t kRows>
struct NameIndex {
  static_assert((kBuckets & (kBuckets - 1)) == 0, "buckets: a power of two");
  static_assert(kSlots >= kBuckets && (kSlots & (kSlots - 1)) == 0, "slots: a power of two");
  using Row = SmallestIndexType<kRows>;
  using Displacement = SmallestIndexType<kSlots>;
  static constexpr Row kNoRow = std::numeric_limits<Row>::max();
  static constexpr unsigned kBucketBits = log2_of(kBuckets);
  static constexpr unsigned kSlotBits = log2_of(kSlots);

  Displacement displacement[kBuckets];  // unused with one level
  Row row_of_slot[kSlots];

  static constexpr std::size_t bucket_of(uint64_t hash) {
    if constexpr (kBuckets == 1) {
      return 0;
    } else {
      return hash >> (64 - kBucketBits);
    }
  }
  static constexpr std::size_t slot_hash(uint64_t hash) {
    return (hash >> (64 - kBucketBits - kSlotBits)) & (kSlots - 1);
  }
  constexpr std::size_t slot_of(const char* name, std::size_t length, uint64_t seed) const {
    const uint64_t hash = name_hash(name, length, seed);
    if constexpr (kBuckets == 1) {
      return slot_hash(hash);
    } else {
      return slot_hash(hash) ^ displacement[bucket_of(hash)];
    }
  }
};

// The rows of each bucket, bucket after bucket: bucket b's are rows[first[b]] to
// rows[first[b + 1] - 1].
template <std::size_t kBuckets, std::size_t kRows>
struct Buckets {
  std::size_t first[kBuckets + 1];
  std::size_t rows[kRows];
  std::size_t largest;
};

template <std::size_t kBuckets, std::size_t kRows>
constexpr Buckets<kBuckets, kRows> gather(const std::size_t (&bucket_of)[kRows]) {
  Buckets<kBuckets, kRows> buckets{};
  for (const std::size_t bucket : bucket_of) ++buckets.first[bucket + 1];
  for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
    if (buckets.first[bucket + 1] > buckets.largest) buckets.largest = buckets.first[bucket + 1];
    buckets.first[bucket + 1] += buckets.first[bucket];
  }
  std::size_t filled[kBuckets] = {};
  for (std::size_t row = 0; row < kRows; ++row) {
    const std::size_t bucket = bucket_of[row];
    buckets.rows[buckets.first[bucket] + filled[bucket]++] = row;
  }
  return buckets;
}

// The smallest displacement that moves every one of count rows to a free slot, or kSlots when
// none does. A displacement moves a bucket's rows together, so two that share a slot hash never
// part.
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
    for (std::size_t i = 0; i < count && free; ++i)
      free = row_of_slot[slot_hash[rows[i]] ^ d] == no_row;
    if (free) return d;
  }
  return kSlots;
}

// Places every row of table with this seed, or answers false when some bucket's names cannot
// all be given free slots. Larger buckets go first, while most slots are free.
template <std::size_t kBuckets, std::size_t kSlots, std::size_t kRows>
constexpr bool place_rows(const vesk_mapper_entry (&table)[kRows], uint64_t seed,
                          NameIndex<kBuckets, kSlots, kRows>& index) {
  using Index = NameIndex<kBuckets, kSlots, kRows>;
  using Row = typename Index::Row;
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
      index.row_of_slot[slot_hash[row]] = static_cast<Row>(row);
    }
  }
  if constexpr (kBuckets > 1) {
    const Buckets<kBuckets, kRows> buckets = gather<kBuckets>(bucket_of);
    for (std::size_t size = buckets.largest; size > 0; --size) {
      for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
        const std::size_t first = buckets.first[bucket];
        if (buckets.first[bucket + 1] - first != size) continue;
        const std::size_t d = free_displacement(index.row_of_slot, Index::kNoRow,
                                                buckets.rows + first, size, slot_hash);
        if (d == kSlots) return false;
        for (std::size_t i = first; i < first + size; ++i) {
          index.row_of_slot[slot_hash[buckets.rows[i]] ^ d] = static_cast<Row>(buckets.rows[i]);
        }
        index.displacement[bucket] = static_cast<typename Index::Displacement>(d);
      }
    }
  }
  return true;
}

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

// The first seed from first_seed on that places every row in this shape, or 0.
template <std::size_t kBuckets, std::size_t kSlots, std::size_t kRows>
constexpr uint64_t find_seed(const vesk_mapper_entry (&table)[kRows], std::size_t first_seed) {
  NameIndex<kBuckets, kSlots, kRows> index{};
  for (std::size_t n = first_seed; n < first_seed + kSeedsPerShape; ++n) {
    if (place_rows(table, seed_number(n), index)) return seed_number(n);
  }
  return 0;
}

constexpr std::size_t bit_ceil(std::size_t n) {
  std::size_t power = 1;
  while (power < n) power *= 2;
  return power;
}

template <std::size_t kRows>
constexpr std::size_t name_length_bound(const vesk_mapper_entry (&table)[kRows], bool longest) {
  std::size_t found = longest ? 0 : kDevNameSize;
  for (const auto& entry : table) {
    const std::size_t length = std::char_traits<char>::length(entry.dev_name);
    if (longest ? length > found : length < found) found = length;
  }
  return found;
}

struct IndexShape {
  std::size_t buckets;
  std::size_t slots;
  uint64_t seed;
};

// The smallest shape the search finds. One level, when a seed may plausibly give every row a
// slot of its own within kMaxGrowth times the rows (the chance falls as rows^2 / slots grows);
// else two levels, with about four slots a bucket and half the slots free, which leaves each
// bucket room to move.
template <const auto& table>
constexpr IndexShape find_shape(std::size_t first_seed) {
  constexpr std::size_t kRows = std::size(table);
  constexpr std::size_t kMin = bit_ceil(kRows < 8 ? 8 : kRows);
  if constexpr (kRows * kRows <= 16 * kMaxGrowth * kMin) {
    if (const uint64_t s = find_seed<1, kMin>(table, first_seed)) return {1, kMin, s};
    if (const uint64_t s = find_seed<1, 2 * kMin>(table, first_seed)) return {1, 2 * kMin, s};
    if (const uint64_t s = find_seed<1, kMaxGrowth * kMin>(table, first_seed)) {
      return {1, kMaxGrowth * kMin, s};
    }
  }
  if (const uint64_t s = find_seed<kMin / 2, 2 * kMin>(table, first_seed)) {
    return {kMin / 2, 2 * kMin, s};
  }
  if (const uint64_t s = find_seed<kMin, kMaxGrowth * kMin>(table, first_seed)) {
    return {kMin, kMaxGrowth * kMin, s};
  }
  return {0, 0, 0};
}

// The index of a table, with the facts a lookup needs. kFirstSeed lets tests and the benchmark
// build the same table's index with other parameters.
template <const auto& table, std::size_t kFirstSeed = 0>
struct IndexFor {
  static constexpr std::size_t kRows = std::size(table);
  static constexpr std::size_t kShortest = name_length_bound(table, false);
  static constexpr std::size_t kLongest = name_length_bound(table, true);
  static_assert(kShortest + 1 >= kWord, "name_hash reads eight bytes: names have seven or more");

  static constexpr IndexShape kShape = find_shape<table>(kFirstSeed);
  static_assert(kShape.slots != 0,
                "no perfect hash within the search's bounds: raise kSeedsPerShape or kMaxGrowth "
                "in name_index.h, or check that no two names agree in their length and in the "
                "words name_hash reads");
  using Index = NameIndex<(kShape.slots == 0 ? 1 : kShape.buckets),
                          (kShape.slots == 0 ? 8 : kShape.slots), kRows>;

  static constexpr Index build() {
    Index index{};
    place_rows(table, kShape.seed, index);
    return index;
  }
  static constexpr Index kIndex = build();

  // The proof: every row sits in the slot its name hashes to, so no two rows share one.
  static constexpr bool every_row_in_its_own_slot() {
    for (std::size_t row = 0; row < kRows; ++row) {
      const char* name = table[row].dev_name;
      const std::size_t slot =
          kIndex.slot_of(name, std::char_traits<char>::length(name), kShape.seed);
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

// Whether the first size bytes of a and b are equal, for kWord <= size: a word at a time, the
// last word overlapping the ones before, so that nothing outside [0, size) is read.
inline bool equal_bytes(const char* a, const char* b, std::size_t size) {
  uint64_t differ = word_at(a + size - kWord) ^ word_at(b + size - kWord);
  for (std::size_t i = 0; i + kWord < size; i += kWord) differ |= word_at(a + i) ^ word_at(b + i);
  return differ == 0;
}

// Whether name, of this length, is the name of table's row: the comparison that decides every
// lookup, whichever row the index picked. Comparing the terminator too makes it a whole-name
// match.
template <const auto& table>
inline bool is_name_of_row(const char* name, std::size_t length, std::size_t row) {
  return equal_bytes(name, table[row].dev_name, length + 1);
}

// The row of table whose name is name, or nullptr. Reads at most the longest name and the byte
// after it, and no byte past name's terminator.
template <const auto& table, std::size_t kFirstSeed = 0>
inline const vesk_mapper_entry* find_entry(const char* name) {
  using Found = IndexFor<table, kFirstSeed>;
  // A longer name is unknown whatever follows, so no more is read than the longest name and
  // the byte after it. That byte is read on its own, which spares strnlen a second pass over a
  // name of exactly the longest length.
  const std::size_t length = strnlen(name, Found::kLongest);
  if (length < Found::kShortest) return nullptr;
  if (length == Found::kLongest && name[Found::kLongest] != '\0') return nullptr;
  const auto row =
      Found::kIndex.row_of_slot[Found::kIndex.slot_of(name, length, Found::kShape.seed)];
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
