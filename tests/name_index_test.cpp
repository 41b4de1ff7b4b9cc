// SPDX-License-Identifier: Apache-2.0
// The name index and lookup code of the library, built here over the shipped table with two
// different sets of index parameters and over other tables that keep the table's rules: 100 and
// 256 names, 256 names of one length that differ only inside, and names shorter than a word.
#include "name_index.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

using vesk_mapper::find_entry;
using vesk_mapper::is_name_of_row;
using vesk_mapper::name_hash;
using vesk_mapper::vesk_mapper_entry;
using vesk_mapper::vesk_mapper_table;

using Generated100 = generated::TableOf<100>;
using Generated256 = generated::TableOf<256>;
using InnerDifferences = generated::SameLengthInnerDifferences;
using generated::kShortNames;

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

// Two distinct names must hash apart for all but a small share of seeds, and never alike for
// every seed: pairs that defeat a hash which samples a name, or folds its words, or reads past
// a short name.
TEST(NameHash, DistinctNamesHashApartForAlmostEverySeed) {
  const std::pair<const char*, const char*> pairs[] = {
      {"speaker_left_protected_feedback_mono_rx", "speaker_rght_protected_feedback_mono_rx"},
      {"abcdefghijklmnop_rx", "ijklmnopabcdefgh_rx"},  // two words swapped
      {"aaaaaaaabbbbbbbb_rx", "bbbbbbbbaaaaaaaa_rx"},
      {"handset_a_rx", "handset_b_rx"},
      {"usb_rx", "usb_tx"},
      {"fm_rx", "fm_tx"},
      {"b_rx", "c_rx"},
  };
  constexpr std::size_t kSeeds = 4096;
  for (const auto& [a, b] : pairs) {
    const std::size_t length = std::char_traits<char>::length(a);
    ASSERT_EQ(length, std::char_traits<char>::length(b));
    std::size_t same_top_byte = 0;
    for (std::size_t n = 0; n < kSeeds; ++n) {
      const uint64_t seed = vesk_mapper::index_search::seed_number(n);
      const uint64_t hash_a = name_hash(a, length, seed);
      const uint64_t hash_b = name_hash(b, length, seed);
      ASSERT_NE(hash_a, hash_b) << a << " and " << b << " with seed number " << n;
      same_top_byte += (hash_a >> 56) == (hash_b >> 56) ? 1 : 0;
    }
    // One seed in 256 shares the top byte by chance; allow three times that.
    EXPECT_LE(same_top_byte, 3 * kSeeds / 256) << a << " and " << b;
  }
}

}  // namespace
