// SPDX-License-Identifier: Apache-2.0
// What the compiler runs to build the name index of a table (name_index.h), and to prove it.
// None of this runs in a lookup.
//
// The sampled words are picked so that no two rows share a key, whatever the names: in the
// order of length, then name, two names of one length differ first at a byte where one of the
// neighbours between them differs first too, so words that cover each neighbour's first
// difference tell every two rows apart (docs/performance.md). Then the seed, of a few, that
// leaves the fewest rows outside their home slot: likely none for a small table. A row whose
// home is taken goes to the next free slot, and the run to it is marked, so every table that
// keeps the rules is indexed and every row is found.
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

// Seeds tried: for 21 rows in 128 slots, about one in five leaves every row at home.
inline constexpr size_t kSeeds = 32;
// Words of eight bytes that cover the 72 offsets a sampled word can start at.
inline constexpr size_t kMostSampled = (kDevNameSize - kWord) / kWord;

// The search's pseudo-random sequence: splitmix64's output number n.
constexpr uint64_t splitmix64(uint64_t n) {
  uint64_t z = (n + 1) * 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

constexpr size_t bit_ceil(size_t n) {
  size_t power = 1;
  while (power < n) power *= 2;
  return power;
}

// A table's rows as the search reads them: with each name's length, found once, and the
// shortest and longest.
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
    made.of[row] = length_of(Table::rows[row].dev_name);
    made.shortest = made.of[row] < made.shortest ? made.of[row] : made.shortest;
    made.longest = made.of[row] > made.longest ? made.of[row] : made.longest;
  }
  return made;
}
template <typename Table>
inline constexpr Lengths<Table> kLengths = lengths_of_rows<Table>();
template <typename Table>
inline constexpr RowsRead kRowsRead = {Table::rows, kLengths<Table>.of, rows_of<Table>};

// The offsets of the words sampled besides the last one.
struct Sampled {
  size_t count;
  uint8_t offsets[kMostSampled + 1];  // the last entry is unused
};

// An order of two words of eight bytes as pairs of integers: not memcmp's, but a total order,
// which is all that finding two equal keys needs, and quicker for the compiler to run.
constexpr int word_order(const char* a, const char* b) {
  const uint64_t a_word = uint64_t{ConstantLoad::half(a)} << 32 | ConstantLoad::half(a + 4);
  const uint64_t b_word = uint64_t{ConstantLoad::half(b)} << 32 | ConstantLoad::half(b + 4);
  return a_word == b_word ? 0 : (a_word < b_word ? -1 : 1);
}

// Rows in the order of their names' lengths; names of one length in the order of their key, as
// the lookup reads it with the words sampled besides the last, or of their bytes where by_name.
struct ByLengthThenKey {
  RowsRead read;
  Sampled sampled;
  bool by_name;
  // An order of the keys of a and b, of one length; 0 where by_name.
  constexpr int key_order(size_t a, size_t b) const {
    const size_t length = read.lengths[a];
    const char* a_name = read.rows[a].dev_name;
    const char* b_name = read.rows[b].dev_name;
    if (by_name) return 0;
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
    if (!by_name) return key_order(a, b) < 0;
    return compare_bytes(read.rows[a].dev_name, read.rows[b].dev_name, read.lengths[a]) < 0;
  }
};

// What neighbours of one length in the order of length, then name, tell of the words to sample.
// Two names of one length differ first where one of the neighbours between them differs first
// too; so the fewest words that cover where each two neighbours first differ, before their last
// word, tell every two rows apart, whatever the names (covering). Each starts at the first such
// byte not yet covered, and so lies before the last word of any two names it parts. The pairs of
// neighbours that the last word does not part, with the offsets of the words that would, a bit
// for each (0 to 63 in low, the rest in high), give fewer words to try (fewer_words).
template <size_t kMost>
struct Neighbours {
  Sampled covering;
  size_t pairs;
  uint64_t low[kMost];
  uint64_t high[kMost];
  uint64_t low_for_all;  // the offsets of the words that part every pair
  uint64_t high_for_all;
};
constexpr bool has_offset(uint64_t low, uint64_t high, size_t offset) {
  return ((offset < 64 ? low : high) >> (offset % 64) & 1) != 0;
}
// Marks in low and high the offsets of the words that part a and b, which first differ at first
// and have their last word from last on.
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
  Neighbours<kMost> made{{}, 0, {}, {}, ~uint64_t{0}, ~uint64_t{0}};
  bool needed[kDevNameSize] = {};
  for (size_t i = 0; i + 1 < read.count; ++i) {
    const size_t length = read.lengths[order.of[i]];
    if (length != read.lengths[order.of[i + 1]] || length + 1 < kWord) continue;
    const char* a = read.rows[order.of[i]].dev_name;
    const char* b = read.rows[order.of[i + 1]].dev_name;
    const size_t last = length + 1 - kWord;
    size_t first = 0;
    while (a[first] == b[first]) ++first;
    if (first >= last) continue;  // the last word, which every key reads, parts them
    needed[first] = true;
    if (compare_bytes(a + last, b + last, kWord) != 0) continue;
    mark_offsets_parting(a, b, first, last, made.low[made.pairs], made.high[made.pairs]);
    made.low_for_all &= made.low[made.pairs];
    made.high_for_all &= made.high[made.pairs++];
  }
  for (size_t at = 0, covered = 0; at < kDevNameSize; ++at) {
    if (!needed[at] || at < covered) continue;
    made.covering.offsets[made.covering.count++] = static_cast<uint8_t>(at);
    covered = at + kWord;
  }
  return made;
}

// Words that part every two neighbours, picked greedily, the word that parts the most not yet
// parted first: often fewer than the covering, and worth a proof that they part every row.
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

// Whether the words sampled, with the last, tell every two rows apart: in the order of length
// and key, any two rows that share a key would be neighbours.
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

// The first offset from kOffset on at which one word parts every row, or kDevNameSize: of the
// offsets at which it parts every two neighbours, the first kTries, each tried in a constant
// evaluation of its own, as each try sorts the rows.
template <typename Table, size_t kOffset, size_t kTries = 2>
constexpr size_t first_parting_word() {
  constexpr bool kMayPart =
      has_offset(kNeighbours<Table>.low_for_all, kNeighbours<Table>.high_for_all, kOffset);
  if constexpr (kOffset + kWord > kLengths<Table>.longest + 1 || kTries == 0) {
    return kDevNameSize;
  } else if constexpr (!kMayPart) {
    return first_parting_word<Table, kOffset + 1, kTries>();
  } else if constexpr (words_part_every_row<rows_of<Table>>(kRowsRead<Table>,
                                                            {1, {static_cast<uint8_t>(kOffset)}})) {
    return kOffset;
  } else {
    return first_parting_word<Table, kOffset + 1, kTries - 1>();
  }
}

// Where the covering takes more than one word: one word where one parts every row, else the
// fewer words where they do, else the covering words, which always do.
template <typename Table, bool kRead>
constexpr Sampled sampled_words() {
  if constexpr (!kRead) {
    return {};
  } else {
    constexpr Sampled kCovering = kNeighbours<Table>.covering;
    if constexpr (kCovering.count <= 1) {
      return kCovering;
    } else if constexpr (first_parting_word<Table, 0>() != kDevNameSize) {
      return {1, {static_cast<uint8_t>(first_parting_word<Table, 0>())}};
    } else {
      constexpr Sampled kFewer = fewer_words(kNeighbours<Table>);
      if constexpr (kFewer.count < kCovering.count &&
                    words_part_every_row<rows_of<Table>>(kRowsRead<Table>, kFewer)) {
        return kFewer;
      } else {
        return kCovering;
      }
    }
  }
}

// The longest or shortest name's length where the rows are read; 4 where they are not, for a
// table that breaks a rule.
template <typename Table, bool kRead>
constexpr size_t extreme(bool longest) {
  if constexpr (kRead) {
    return longest ? kLengths<Table>.longest : kLengths<Table>.shortest;
  } else {
    return 4;
  }
}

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

// Each row's key, read once for every seed tried.
template <typename Table, typename Index>
struct RowKeys {
  typename Index::Key of[rows_of<Table>];
};
template <typename Table, typename Index>
constexpr RowKeys<Table, Index> keys_of_rows(const Index& index) {
  RowKeys<Table, Index> made{};
  for (size_t row = 0; row < rows_of<Table>; ++row) {
    made.of[row] = index.template key_of<ConstantLoad, true>(Table::rows[row].dev_name,
                                                             kLengths<Table>.of[row]);
  }
  return made;
}

template <typename Table, typename Index>
constexpr size_t home_of_row(const Index& index, size_t row) {
  const char* name = Table::rows[row].dev_name;
  return index.home_of(index.template key_of<ConstantLoad, true>(name, length_of(name)),
                       index.coefficients);
}

// Puts each row in its home slot or, where that is taken, in the first free slot after it,
// marking the run between; answers how many slots the rows lie past their homes, together, or
// more than most where that is passed.
template <typename Table, typename Index>
constexpr size_t place_rows(Index& index, const RowKeys<Table, Index>& row_keys, size_t most) {
  bool taken[Index::kSlotCount] = {};
  size_t away = 0;
  for (size_t row = 0; row < rows_of<Table> && away <= most; ++row) {
    size_t slot = index.home_of(row_keys.of[row], index.coefficients);
    for (; taken[slot]; slot = (slot + 1) % Index::kSlotCount, ++away) {
      index.slots[slot] |= kRunGoesOn;
    }
    taken[slot] = true;
    index.slots[slot] = static_cast<uint16_t>(row * sizeof(vesk_mapper_entry));
  }
  return away;
}

struct SeedFound {
  size_t seed;
  size_t away;
};

template <typename Table, bool kRead>
inline constexpr Sampled kSampledWords = sampled_words<Table, kRead>();
template <typename Table, typename Index>
inline constexpr RowKeys<Table, Index> kRowKeys =
    keys_of_rows<Table>(seeded<Index>(kSampledWords<Table, true>, 0));

// Rows placed more slots past their homes than this, together, are far past what a seed gives
// of most tables, and the seed is passed over: its runs would cost the search quadratic time.
template <typename Table>
inline constexpr size_t kMostAway = 4 * rows_of<Table>;

template <typename Table, typename Index>
constexpr size_t away_with_seed(size_t seed) {
  Index index = seeded<Index>(kSampledWords<Table, true>, seed);
  return place_rows<Table>(index, kRowKeys<Table, Index>, kMostAway<Table>);
}

// Seeds worth trying: many where a seed likely leaves every row at home, which it does about as
// often as e^(-n(n-1)/2m) for n rows in m slots; a few where none likely does.
template <typename Table, typename Index>
inline constexpr size_t kSeedsTried = rows_of<Table>*(rows_of<Table> - 1) <= 8 * Index::kSlotCount
                                          ? kSeeds
                                          : 4;

// Of the seeds from kSeed on, the first that leaves every row at home, or else the one that
// leaves the fewest slots between the rows and their homes; each tried in a constant evaluation
// of its own.
template <typename Table, typename Index, bool kSearched, size_t kSeed = 0>
constexpr SeedFound best_seed() {
  if constexpr (!kSearched) {
    return {0, 0};
  } else {
    constexpr SeedFound kHere{kSeed, away_with_seed<Table, Index>(kSeed)};
    if constexpr (kHere.away == 0 || kSeed + 1 == kSeedsTried<Table, Index>) {
      return kHere;
    } else {
      constexpr SeedFound kLater = best_seed<Table, Index, true, kSeed + 1>();
      return kLater.away < kHere.away ? kLater : kHere;
    }
  }
}

template <typename Table, typename Index, bool kBuilt>
constexpr Index built_index(const Sampled& sampled, size_t seed) {
  Index index = seeded<Index>(sampled, seed);
  if constexpr (kBuilt) place_rows<Table>(index, kRowKeys<Table, Index>, ~size_t{0});
  return index;
}

// The proof, through the lookup's own hash and the runs it follows: every slot holds a row, and
// each row is found from its home slot before a run ends.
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
  // A table that breaks a rule gets that rule's message alone (table_rules.h): nothing below
  // reads its names, and no search runs.
  static constexpr bool kKeepsTheRules = table_rules::keeps_the_rules<Table>();
  static constexpr size_t kShortest = index_search::extreme<Table, kKeepsTheRules>(false);
  static constexpr size_t kLongest = index_search::extreme<Table, kKeepsTheRules>(true);
  static constexpr index_search::Sampled kSampled =
      index_search::kSampledWords<Table, kKeepsTheRules>;

  // Four slots a row or more: few rows share a home.
  using Index = NameIndex<kSampled.count, 4 * index_search::bit_ceil(rows_of<Table>)>;
  static constexpr index_search::SeedFound kSeed =
      index_search::best_seed<Table, Index, kKeepsTheRules>();
  static constexpr Index kIndex =
      index_search::built_index<Table, Index, kKeepsTheRules>(kSampled, kSeed.seed);
  // How many slots the rows lie past their homes, together: 0 where each is found at once.
  static constexpr size_t kRowsAway = kSeed.away;

  static_assert(!kKeepsTheRules || index_search::every_row_found_from_its_home<Table>(kIndex),
                "every name is found from the slot it hashes to");
};

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_INDEX_SEARCH_H_
