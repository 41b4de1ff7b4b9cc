// SPDX-License-Identifier: Apache-2.0
// The name index and lookup code of the library, built here over the shipped table with two
// different sets of index parameters and over other tables that keep the table's rules: 100 and
// 256 names, 256 names of one length that differ only inside, names shorter than a word, and
// names picked to break a hash of words: differences in the top bits of words only.
#include "name_index.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "endpoint_table.h"
#include "generated_tables.h"
#include "index_search.h"
#include "near_misses.h"
#include "param_test.h"

namespace {

using vesk_mapper::IndexFor;
using vesk_mapper::is_name_of_row;
using vesk_mapper::vesk_mapper_entry;
using vesk_mapper::vesk_mapper_table;

using Generated100 = generated::TableOf<100>;
using Generated256 = generated::TableOf<256>;
using InnerDifferences = generated::SameLengthInnerDifferences;
using ShippedThenTopBitNames = generated::ShippedThenTopBitNames;
using TopByteDifferences = generated::TopByteDifferences;
using generated::kLengthsRisingByOne;
using generated::kShortNames;
using generated::kTopBitNames;

// The lengths the lookup bounds its reads by, where the extreme name comes last by one character.
constexpr vesk_mapper_entry kShortestLast[] = {{"ccc_rx", 1}, {"bb_rx", 2}, {"a_rx", 3}};
static_assert(IndexFor<kLengthsRisingByOne>::kLongest == 11);
static_assert(IndexFor<kLengthsRisingByOne>::kShortest == 4);
static_assert(IndexFor<kShortestLast>::kShortest == 4);
static_assert(IndexFor<kShortestLast>::kLongest == 6);

// The library's lookup over table, with its index built from seed number kFirstSeed on.
template <const auto& table, std::size_t kFirstSeed = 0>
const vesk_mapper_entry* find_entry(const char* name) {
  return vesk_mapper::find_entry<table, IndexFor<table, kFirstSeed>>(name);
}

// Seeds are searched from here for the second set of parameters of the shipped table.
constexpr std::size_t kOtherFirstSeed = 1000;

struct IndexedTable {
  const char* label;
  const vesk_mapper_entry* rows;
  std::size_t row_count;
  const vesk_mapper_entry* (*find)(const char*);
  bool (*is_name_of_row)(const char*, std::size_t, std::size_t);
};

const IndexedTable kTables[] = {
    {"Shipped", vesk_mapper_table, std::size(vesk_mapper_table), find_entry<vesk_mapper_table>,
     is_name_of_row<vesk_mapper_table>},
    {"ShippedWithOtherParameters", vesk_mapper_table, std::size(vesk_mapper_table),
     find_entry<vesk_mapper_table, kOtherFirstSeed>, is_name_of_row<vesk_mapper_table>},
    {"Generated100", Generated100::rows, std::size(Generated100::rows),
     find_entry<Generated100::rows>, is_name_of_row<Generated100::rows>},
    {"Generated256", Generated256::rows, std::size(Generated256::rows),
     find_entry<Generated256::rows>, is_name_of_row<Generated256::rows>},
    {"SameLengthInnerDifferences", InnerDifferences::rows, std::size(InnerDifferences::rows),
     find_entry<InnerDifferences::rows>, is_name_of_row<InnerDifferences::rows>},
    {"ShortNames", kShortNames, std::size(kShortNames), find_entry<kShortNames>,
     is_name_of_row<kShortNames>},
    {"LengthsRisingByOne", kLengthsRisingByOne, std::size(kLengthsRisingByOne),
     find_entry<kLengthsRisingByOne>, is_name_of_row<kLengthsRisingByOne>},
    {"TopBitNames", kTopBitNames, std::size(kTopBitNames), find_entry<kTopBitNames>,
     is_name_of_row<kTopBitNames>},
    {"ShippedThenTopBitNames", ShippedThenTopBitNames::rows,
     std::size(ShippedThenTopBitNames::rows), find_entry<ShippedThenTopBitNames::rows>,
     is_name_of_row<ShippedThenTopBitNames::rows>},
    {"TopByteDifferences", TopByteDifferences::rows, std::size(TopByteDifferences::rows),
     find_entry<TopByteDifferences::rows>, is_name_of_row<TopByteDifferences::rows>},
};

void PrintTo(const IndexedTable& table, std::ostream* out) { *out << table.label; }

class Indexed : public ::testing::TestWithParam<IndexedTable> {};

TEST_P(Indexed, FindsEveryRowByItsName) {
  const IndexedTable& table = GetParam();
  for (std::size_t row = 0; row < table.row_count; ++row) {
    EXPECT_EQ(table.find(table.rows[row].dev_name), &table.rows[row]) << table.rows[row].dev_name;
  }
}

// Where names differ in one byte, a near miss of one row can be another row's name: that row
// must answer it.
TEST_P(Indexed, RejectsEveryNearMissOfEveryRowThatIsNoOtherRow) {
  const IndexedTable& table = GetParam();
  std::map<std::string, const vesk_mapper_entry*> rows;
  for (std::size_t row = 0; row < table.row_count; ++row) {
    rows[table.rows[row].dev_name] = &table.rows[row];
  }
  for (std::size_t row = 0; row < table.row_count; ++row) {
    for (const std::string& miss : near_misses_of(table.rows[row].dev_name)) {
      const auto other = rows.find(miss);
      EXPECT_EQ(table.find(miss.c_str()), other == rows.end() ? nullptr : other->second)
          << readable(miss);
    }
  }
}

// Whichever slot a near miss lands in, the comparison with its own row must turn it away.
TEST_P(Indexed, TheComparisonRejectsEveryNearMissOfARowAgainstThatRow) {
  const IndexedTable& table = GetParam();
  std::size_t longest = 0;
  for (std::size_t row = 0; row < table.row_count; ++row) {
    longest = std::max(longest, std::char_traits<char>::length(table.rows[row].dev_name));
  }
  for (std::size_t row = 0; row < table.row_count; ++row) {
    const std::string name = table.rows[row].dev_name;
    EXPECT_TRUE(table.is_name_of_row(name.c_str(), name.size(), row)) << name;
    for (const std::string& miss : near_misses_of(name)) {
      // Turned away by its length before any comparison.
      if (miss.size() < 4 || miss.size() > longest) continue;
      EXPECT_FALSE(table.is_name_of_row(miss.c_str(), miss.size(), row)) << readable(miss);
    }
  }
}

VESKMAPPER_INSTANTIATE_TEST_SUITE_P(Tables, Indexed, ::testing::ValuesIn(kTables),
                                    [](const ::testing::TestParamInfo<IndexedTable>& info) {
                                      return std::string(info.param.label);
                                    });

// Pairs of names picked to defeat a hash: differences only in the top bits of words, in the same
// and in opposite directions; words or halves swapped; names of different lengths whose words,
// read up to the terminator, are the same; names shorter than a word. The search's own seeds
// must separate each pair: never the same NH sum (which the hash's argument bounds by 2^-31), and
// the same top eight bits of the slot hash for no more than twice the 2^-7 that multiply-shift
// allows.
TEST(NameHash, TheSearchsOwnSeedsSeparateEveryHardPair) {
  const std::string words = std::string(76, 'w') + "_rx";
  const auto top_bytes = [&words](char byte39, char byte47) {
    std::string name = words;
    name[39] = byte39;
    name[47] = byte47;
    return name;
  };
  const std::pair<std::string, std::string> pairs[] = {
      {"speaker3_stereo3_left_rx", "speakers_stereos_left_rx"},  // the same direction
      {"speaker3_stereos_left_rx", "speakers_stereo3_left_rx"},  // opposite directions
      {"speaker3_stereo3_left_rx", "speaker3_stereos_left_rx"},
      {top_bytes('a', 'a'), top_bytes('b', 'b')},
      {top_bytes('a', 'b'), top_bytes('b', 'a')},
      {top_bytes('a', 'a'), top_bytes('a', 'q')},
      {"speaker_left_protected_feedback_mono_rx", "speaker_rght_protected_feedback_mono_rx"},
      {"abcdefghijklmnop_rx", "ijklmnopabcdefgh_rx"},  // two words swapped
      {"aaaabbbbcccc_rx", "bbbbaaaacccc_rx"},          // two halves swapped
      {"aaaaaaaaa_rx", "aaaaaaaaaa_rx"},               // the same words, one byte longer
      {"aaaaaaaaaaaaaaaaa_tx", "aaaaaaaaaaaaaaaaaa_tx"},
      {"aaa_rx", "aaaa_rx"},  // two halves, then one word
      {"handset_a_rx", "handset_b_rx"},
      {"usb_rx", "usb_tx"},
      {"fm_rx", "fm_tx"},
      {"b_rx", "c_rx"},
  };
  constexpr std::size_t kSeeds = 4096;
  constexpr std::size_t kSlots = 256;
  using Index = vesk_mapper::NameIndex<vesk_mapper::words_of(79), 1, kSlots, 2>;
  for (const auto& [a, b] : pairs) {
    std::size_t same_slot = 0;
    for (std::size_t seed = 0; seed < kSeeds; ++seed) {
      Index index{};
      vesk_mapper::index_search::set_keys(seed, index);
      const uint64_t hash_a = index.hash(a.c_str(), a.size());
      const uint64_t hash_b = index.hash(b.c_str(), b.size());
      ASSERT_NE(hash_a, hash_b) << a << " and " << b << " with seed " << seed;
      same_slot += index.slot_of(hash_a) == index.slot_of(hash_b) ? 1 : 0;
    }
    // Multiply-shift's bound is 2 / kSlots; twice that leaves room for chance.
    EXPECT_LE(same_slot, 4 * kSeeds / kSlots) << a << " and " << b;
  }
}

}  // namespace
