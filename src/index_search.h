// SPDX-License-Identifier: Apache-2.0
// What the compiler runs to find and prove a table's name index (why: docs/performance.md).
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

struct ConstantLoad {  // the lookup's loads, as the compiler can run them
  static constexpr uint32_t half(const char* bytes) {
    return uint32_t{static_cast<unsigned char>(bytes[0])} |
           uint32_t{static_cast<unsigned char>(bytes[1])} << 8 |
           uint32_t{static_cast<unsigned char>(bytes[2])} << 16 |
           uint32_t{static_cast<unsigned char>(bytes[3])} << 24;
  }
};

// Words of eight bytes that cover the 72 offsets a sampled word can start at.
inline constexpr size_t kMostSampled = (kDevNameSize - kWord) / kWord;

// The search's pseudo-random sequence: splitmix64's output number n.
constexpr uint64_t splitmix64(uint64_t n) {
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// A table's rows with each name's length, found once.
struct RowsRead {
  const vesk_mapper_entry* rows;
  const size_t* lengths;
  size_t count;
};
template <typename Table>
struct Lengths {
  size_t of[rows_of<Table>];
  size_t shortest;
  size_t longest;
};
template <typename Table>
constexpr Lengths<Table> lengths_of_rows() {
  Lengths<Table> made{{}, kDevNameSize, 0};
  for (size_t row = 0; row < rows_of<Table>; ++row) {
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
inline constexpr RowsRead kRowsRead = {Table::rows, kLengths<Table>.of, rows_of<Table>};

struct Sampled {  // the offsets of the words sampled besides the last one
  size_t count;
  uint8_t offsets[kMostSampled + 1];  // the last entry is unused
};

// A total order of two words (not memcmp's), which the compiler runs faster.
constexpr int word_order(const char* a, const char* b) {
  const uint64_t a_word = uint64_t{ConstantLoad::half(a)} << 32 | ConstantLoad::half(a + 4);
  const uint64_t b_word = uint64_t{ConstantLoad::half(b)} << 32 | ConstantLoad::half(b + 4);
  return a_word == b_word ? 0 : (a_word < b_word ? -1 : 1);
}

// Rows by length, then by the key the lookup reads with sampled, then by name where then_name.
struct ByLengthThenKey {
  RowsRead read;
  Sampled sampled;
  bool then_name;
  constexpr int key_order(size_t a, size_t b) const {
    const size_t length = read.lengths[a];
    const char* a_name = read.rows[a].dev_name;
    const char* b_name = read.rows[b].dev_name;
    if (length + 1 < kWord) return compare_bytes(a_name, b_name, length);
    const size_t last = length + 1 - kWord;
    int order = word_order(a_name + last, b_name + last);
    for (size_t i = 0; order == 0 && i < sampled.count; ++i) {
      const size_t at = sampled.offsets[i] < last ? sampled.offsets[i] : last;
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

// Of neighbours in the order of length, last word, then name, that the last word does not part:
// the fewest words that cover where each two first differ, which part every two rows whatever
// the names (covering); and the offsets of the words that part each two (low: 0 to 63).
template <size_t kMost>
struct Neighbours {
  Sampled covering;
  size_t pairs;
  uint64_t low[kMost];
  uint64_t high[kMost];
};
constexpr bool has_offset(uint64_t low, uint64_t high, size_t offset) {
  return ((offset < 64 ? low : high) >> (offset % 64) & 1) != 0;
}
// Marks the offsets of the words that part a and b, whose last word starts at last.
constexpr void mark_offsets_parting(const char* a, const char* b, size_t first, size_t last,
                                    uint64_t& low, uint64_t& high) {
  for (size_t at = first; at < last; ++at) {
    for (size_t offset = at + 1 > kWord ? at + 1 - kWord : 0; a[at] != b[at] && offset <= at;
         ++offset) {
      (offset < 64 ? low : high) |= uint64_t{1} << (offset % 64);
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
    mark_offsets_parting(a, b, first, last, made.low[made.pairs], made.high[made.pairs]);
    ++made.pairs;
  }
  for (size_t at = 0, covered = 0; at < kDevNameSize; ++at) {
    if (!needed[at] || at < covered) continue;
    made.covering.offsets[made.covering.count++] = static_cast<uint8_t>(at);
    covered = at + kWord;
  }
  return made;
}

// Words that part every two neighbours, picked greedily: often fewer than the covering.
template <size_t kMost>
constexpr Sampled fewer_words(const Neighbours<kMost>& found) {
  Sampled made{};
  bool parted[kMost] = {};
  while (made.count < kMostSampled) {
    size_t best = 0;
    size_t best_count = 0;
    for (size_t offset = 0; offset < kDevNameSize; ++offset) {
      size_t count = 0;
      for (size_t pair = 0; pair < found.pairs; ++pair) {
        count += !parted[pair] && has_offset(found.low[pair], found.high[pair], offset) ? 1 : 0;
      }
      if (count > best_count) best = offset, best_count = count;
    }
    if (best_count == 0) break;
    made.offsets[made.count++] = static_cast<uint8_t>(best);
    for (size_t pair = 0; pair < found.pairs; ++pair) {
      parted[pair] = parted[pair] || has_offset(found.low[pair], found.high[pair], best);
    }
  }
  return made;
}
template <typename Table>
inline constexpr Neighbours<rows_of<Table>> kNeighbours =
    neighbours_of<rows_of<Table>>(kRowsRead<Table>);

// Whether no two rows share a key: two that did would be neighbours in the order of their keys.
template <size_t kMost>
constexpr bool words_part_every_row(const RowsRead& read, const Sampled& sampled) {
  const ByLengthThenKey by_key{read, sampled, false};
  const Order<kMost> order = sorted<kMost>(by_key, read.count);
  for (size_t i = 0; i + 1 < read.count; ++i) {
    const size_t a = order.of[i];
    const size_t b = order.of[i + 1];
    if (read.lengths[a] == read.lengths[b] && by_key.key_order(a, b) == 0) return false;
  }
  return true;
}

// The fewer words where they part every row, else the covering words, which always do.
template <typename Table>
constexpr Sampled sampled_words() {
  constexpr Sampled kFewer = fewer_words(kNeighbours<Table>);
  if constexpr (kFewer.count < kNeighbours<Table>.covering.count &&
                words_part_every_row<rows_of<Table>>(kRowsRead<Table>, kFewer)) {
    return kFewer;
  } else {
    return kNeighbours<Table>.covering;
  }
}
template <typename Table>
inline constexpr Sampled kSampledWords = sampled_words<Table>();

// Seed number seed's coefficients, none shared with another seed.
template <typename Index>
constexpr Index seeded(const Sampled& sampled, size_t seed) {
  constexpr size_t kCoefficients = Index::kMultiplier + 1;
  Index index{};
  for (size_t i = 0; i < kCoefficients; ++i) {
    index.coefficients[i] = splitmix64(kCoefficients * seed + i);
  }
  index.coefficients[Index::kMultiplier] |= 1;
  for (size_t i = 0; i < Index::kMultiplier; ++i) index.sampled[i] = sampled.offsets[i];
  return index;
}

template <typename Table, typename Index>
constexpr size_t home_of_row(const Index& index, size_t row) {
  const char* name = Table::rows[row].dev_name;
  return index.template home_of<ConstantLoad, true>(name, kLengths<Table>.of[row],
                                                    index.coefficients);
}

// The index under seed number seed, each row at home or else in the next free slot, the run
// marked; and how far the rows lie past their homes, together, or more than most, where it stops.
template <typename Index>
struct Placed {
  Index index;
  size_t away;
};
template <typename Table, typename Index>
constexpr Placed<Index> placed(size_t seed, size_t most) {
  Placed<Index> made{seeded<Index>(kSampledWords<Table>, seed), 0};
  bool taken[Index::kSlotCount] = {};
  for (size_t row = 0; row < rows_of<Table> && made.away <= most; ++row) {
    size_t slot = home_of_row<Table>(made.index, row);
    for (; taken[slot]; slot = (slot + 1) % Index::kSlotCount, ++made.away) {
      made.index.slots[slot] |= kRunGoesOn;
    }
    taken[slot] = true;
    made.index.slots[slot] = static_cast<uint16_t>(row * sizeof(vesk_mapper_entry));
  }
  return made;
}

struct SeedFound {
  size_t seed;
  size_t away;
};

// The first seed from kSeed on that leaves every row at home, else the one that leaves them
// nearest, each in a constant evaluation of its own; past 4n, runs would cost quadratic time. Of
// 32 seeds, about e^(-n(n-1)/2m) leave n rows in m slots at home: 4 where none likely does.
template <typename Table, typename Index, size_t kSeed = 0>
constexpr SeedFound best_seed() {
  constexpr size_t kRows = rows_of<Table>;
  constexpr size_t kTries = kRows * (kRows - 1) <= 8 * Index::kSlotCount ? 32 : 4;
  constexpr SeedFound kHere{kSeed, placed<Table, Index>(kSeed, 4 * kRows).away};
  if constexpr (kHere.away == 0 || kSeed + 1 == kTries) {
    return kHere;
  } else {
    constexpr SeedFound kLater = best_seed<Table, Index, kSeed + 1>();
    return kLater.away < kHere.away ? kLater : kHere;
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

// The proof, through the lookup's own key and hash: every slot holds a row, and each row is
// found from its home slot before its run ends.
template <typename Table, typename Index>
constexpr bool every_row_found_from_its_home(const Index& index) {
  constexpr size_t kRowBytes = sizeof(vesk_mapper_entry);
  for (size_t slot = 0; slot < Index::kSlotCount; ++slot) {
    const size_t offset = index.slots[slot] & ~size_t{kRunGoesOn};
    if (offset % kRowBytes != 0 || offset / kRowBytes >= rows_of<Table>) return false;
  }
  for (size_t row = 0; row < rows_of<Table>; ++row) {
    size_t slot = home_of_row<Table>(index, row);
    for (size_t tried = 0; index.slots[slot] / 2 != row * kRowBytes / 2; ++tried) {
      if ((index.slots[slot] & kRunGoesOn) == 0 || tried == Index::kSlotCount) return false;
      slot = (slot + 1) % Index::kSlotCount;
    }
  }
  return true;
}

}  // namespace index_search

// What the lookup by name needs of Table (name_index.h), found and proven by the compiler.
template <typename Table>
struct IndexFor {
  static constexpr bool kKeepsTheRules = table_rules::keeps_the_rules<Table>();
  using Rows = typename index_search::Searched<kKeepsTheRules, Table>::Type;
  static constexpr size_t kShortest = index_search::kLengths<Rows>.shortest;
  static constexpr size_t kLongest = index_search::kLengths<Rows>.longest;
  static constexpr index_search::Sampled kSampled = index_search::kSampledWords<Rows>;
  // Four slots a row or more: few rows share a home.
  using Index = NameIndex<kSampled.count, 2 + bits_for(rows_of<Rows>)>;
  static constexpr index_search::SeedFound kSeed = index_search::best_seed<Rows, Index, 0>();
  static constexpr Index kIndex = index_search::placed<Rows, Index>(kSeed.seed, ~size_t{0}).index;

  static_assert(index_search::every_row_found_from_its_home<Rows>(kIndex),
                "every name is found from the slot it hashes to");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
