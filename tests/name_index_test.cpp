// SPDX-License-Identifier: Apache-2.0
// The name index and lookup code of the library, built here over the shipped table and over
// other tables that keep the table's rules, each both through its index and searched in name
// order (the path a table takes when no index is found): 100 and 256 names, 256 names of one
// length that differ only inside, names shorter than a word, names picked to break a hash of
// words, and names that no two words of a name can tell apart. Then the proofs, shown rejecting
// wrong indexes.
#include "name_index.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "endpoint_table.h"
#include "generated_tables.h"
#include "guard_page.h"
#include "index_search.h"
#include "near_misses.h"
#include "param_test.h"

namespace {

using vesk_mapper::IndexFor;
using vesk_mapper::ShippedTable;
using vesk_mapper::vesk_mapper_entry;
using vesk_mapper::index_search::kSeedsPerShape;

using Generated100 = generated::TableOf<100>;
using Generated256 = generated::TableOf<256>;
using generated::LengthsRisingByOne;
using generated::ShortNames;
using generated::TopBitNames;
using InnerDifferences = generated::SameLengthInnerDifferences;
using ShippedThenTopBitNames = generated::ShippedThenTopBitNames;
using TopByteDifferences = generated::TopByteDifferences;
using ShippedThenEleven = generated::ShippedThenEleven;

// The lengths the lookup bounds its reads by, where the extreme name comes last by one character.
constexpr vesk_mapper_entry kShortestLast[] = {{"ccc_rx", 1}, {"bb_rx", 2}, {"a_rx", 3}};
struct ShortestLast {
  static constexpr const auto& rows = kShortestLast;
};
static_assert(IndexFor<LengthsRisingByOne>::kLongest == 11);
static_assert(IndexFor<LengthsRisingByOne>::kShortest == 4);
static_assert(IndexFor<ShortestLast>::kShortest == 4);
static_assert(IndexFor<ShortestLast>::kLongest == 6);

// Which tables get an index: the shipped one and those whose rows two words tell apart. Names of
// one length and ending that differ only in bytes a word or more apart are searched in name
// order, and so is every table when no seed may be tried.
static_assert(IndexFor<ShippedTable>::kIndexed);
static_assert(IndexFor<ShippedThenEleven>::kIndexed);
static_assert(IndexFor<Generated256>::kIndexed);
static_assert(IndexFor<InnerDifferences>::kIndexed);
static_assert(!IndexFor<TopByteDifferences>::kIndexed);
static_assert(!IndexFor<TopBitNames>::kIndexed);
static_assert(!IndexFor<ShippedTable, 0>::kIndexed);

// The library's lookup over Table, and the comparison that decides it, with at most kSeeds seeds
// for each shape of index.
template <typename Table, std::size_t kSeeds>
const vesk_mapper_entry* find_entry(const char* name) {
  return vesk_mapper::find_entry<Table, IndexFor<Table, kSeeds>>(name);
}
template <typename Table>
bool is_name_of_row(const char* name, std::size_t length, std::size_t row) {
  using Facts = IndexFor<Table>;
  return vesk_mapper::equal_bytes<(Facts::kLongest + 8) / 8, (Facts::kShortest + 1 < 8)>(
      name, Table::rows[row].dev_name, length + 1);
}

struct IndexedTable {
  std::string label;
  const vesk_mapper_entry* rows;
  std::size_t row_count;
  const vesk_mapper_entry* (*find)(const char*);
  bool (*is_name_of_row)(const char*, std::size_t, std::size_t);
};

// Table through its index, where it has one, and searched in name order.
template <typename Table>
std::vector<IndexedTable> both_ways(const std::string& label) {
  return {{label, Table::rows, std::size(Table::rows), find_entry<Table, kSeedsPerShape>,
           is_name_of_row<Table>},
          {label + "InNameOrder", Table::rows, std::size(Table::rows), find_entry<Table, 0>,
           is_name_of_row<Table>}};
}

std::vector<IndexedTable> tables() {
  std::vector<IndexedTable> all;
  for (auto&& ways :
       {both_ways<ShippedTable>("Shipped"), both_ways<ShippedThenEleven>("ShippedThenEleven"),
        both_ways<Generated100>("Generated100"), both_ways<Generated256>("Generated256"),
        both_ways<InnerDifferences>("SameLengthInnerDifferences"),
        both_ways<ShortNames>("ShortNames"), both_ways<LengthsRisingByOne>("LengthsRisingByOne"),
        both_ways<TopBitNames>("TopBitNames"),
        both_ways<ShippedThenTopBitNames>("ShippedThenTopBitNames"),
        both_ways<TopByteDifferences>("TopByteDifferences")}) {
    all.insert(all.end(), ways.begin(), ways.end());
  }
  return all;
}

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
  std::size_t shortest = vesk_mapper::kDevNameSize;
  std::size_t longest = 0;
  for (std::size_t row = 0; row < table.row_count; ++row) {
    const std::size_t length = std::char_traits<char>::length(table.rows[row].dev_name);
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  for (std::size_t row = 0; row < table.row_count; ++row) {
    const std::string name = table.rows[row].dev_name;
    EXPECT_TRUE(table.is_name_of_row(name.c_str(), name.size(), row)) << name;
    for (const std::string& miss : near_misses_of(name)) {
      // Turned away by its length before any comparison, which reads only names of the
      // table's lengths.
      if (miss.size() < shortest || miss.size() > longest) continue;
      EXPECT_FALSE(table.is_name_of_row(miss.c_str(), miss.size(), row)) << readable(miss);
    }
  }
}

VESKMAPPER_INSTANTIATE_TEST_SUITE_P(Tables, Indexed, ::testing::ValuesIn(tables()),
                                    [](const ::testing::TestParamInfo<IndexedTable>& info) {
                                      return info.param.label;
                                    });

// How much of a name the index code reads over tables with names shorter than a word, which the
// shipped table has not: a short name is read as two halves, a longer one a word at a time, the
// last word ending at the terminator. Neither may start before the name or end past its
// terminator, through the index or in name order.
template <typename Table>
std::vector<std::string> names_and_prefixes() {
  std::vector<std::string> names;
  for (const auto& entry : Table::rows) names.emplace_back(entry.dev_name);
  return prefixes_of(names, true);
}

template <typename Table, std::size_t kSeeds>
void expect_found_or_not(const std::string& text, const char* placed) {
  const vesk_mapper_entry* row = nullptr;
  for (const auto& entry : Table::rows) {
    if (text == entry.dev_name) row = &entry;
  }
  EXPECT_EQ((find_entry<Table, kSeeds>(placed)), row) << text;
}

// Both tables with names shorter than a word, each name and prefix placed, terminated, by
// place_terminated.
template <typename Place>
void expect_short_tables_answered(const Place& place_terminated) {
  for (const std::string& text : names_and_prefixes<ShortNames>()) {
    expect_found_or_not<ShortNames, kSeedsPerShape>(text, place_terminated(text));
    expect_found_or_not<ShortNames, 0>(text, place_terminated(text));
  }
  for (const std::string& text : names_and_prefixes<LengthsRisingByOne>()) {
    expect_found_or_not<LengthsRisingByOne, kSeedsPerShape>(text, place_terminated(text));
    expect_found_or_not<LengthsRisingByOne, 0>(text, place_terminated(text));
  }
}

TEST_F(AfterAGuardPage, ShortNamesAndTheirPrefixesAreReadNoEarlierThanTheirStart) {
  expect_short_tables_answered([this](const std::string& text) { return place(text); });
}

TEST_F(BeforeAGuardPage, ShortNamesAndTheirPrefixesAreReadNoFurtherThanTheirEnd) {
  expect_short_tables_answered([this](const std::string& text) { return place(text + '\0'); });
}

// Pairs of keys picked to defeat a hash: differences only in the top bits of words, in the same
// and in opposite directions; words or halves swapped; names of different lengths whose words,
// read up to the terminator, are the same; names shorter than a word. The search's own seeds
// must separate each pair: never the same NH sum, and the same top eight bits of the slot hash
// for no more than twice the 2^-7 that multiply-shift allows.
TEST(NameHash, TheSearchsOwnSeedsSeparateEveryHardPair) {
  const std::string words = std::string(76, 'w') + "_rx";
  const auto top_bytes = [&words](char byte39, char byte47) {
    std::string name = words;
    name[39] = byte39;
    name[47] = byte47;
    return name;
  };
  // Each pair with the sample offset that tells its two names apart.
  struct HardPair {
    std::string a;
    std::string b;
    std::size_t sample;
  };
  const HardPair pairs[] = {
      {"speaker3_stereo3_left_rx", "speakers_stereos_left_rx", 0},  // the same direction
      {"speaker3_stereos_left_rx", "speakers_stereo3_left_rx", 0},  // opposite directions
      {"speaker3_stereo3_left_rx", "speaker3_stereos_left_rx", 8},
      {top_bytes('a', 'a'), top_bytes('b', 'b'), 32},
      {top_bytes('a', 'b'), top_bytes('b', 'a'), 32},
      {top_bytes('a', 'a'), top_bytes('a', 'q'), 40},
      {"speaker_left_protected_feedback_mono_rx", "speaker_rght_protected_feedback_mono_rx", 8},
      {"abcdefghijklmnop_rx", "ijklmnopabcdefgh_rx", 0},  // two words swapped
      {"aaaabbbbcccc_rx", "bbbbaaaacccc_rx", 0},          // two halves swapped
      {"aaaaaaaaa_rx", "aaaaaaaaaa_rx", 0},               // the same words, one byte longer
      {"aaaaaaaaaaaaaaaaa_tx", "aaaaaaaaaaaaaaaaaa_tx", 0},
      {"aaa_rx", "aaaa_rx", 0},  // two halves, then one word
      {"handset_a_rx", "handset_b_rx", 0},
      {"usb_rx", "usb_tx", 0},
      {"fm_rx", "fm_tx", 0},
      {"b_rx", "c_rx", 0},
  };
  constexpr std::size_t kSeeds = 4096;
  constexpr std::size_t kSlots = 256;
  using Index = vesk_mapper::NameIndex<1, kSlots, 2>;
  using Load = vesk_mapper::index_search::ConstantLoad;
  for (const HardPair& pair : pairs) {
    const auto key_a = vesk_mapper::key_of<Load, true>(pair.a.c_str(), pair.a.size(), pair.sample);
    const auto key_b = vesk_mapper::key_of<Load, true>(pair.b.c_str(), pair.b.size(), pair.sample);
    ASSERT_NE(vesk_mapper::index_search::keys_equal(key_a, key_b), true)
        << pair.a << ", " << pair.b;
    std::size_t same_slot = 0;
    for (std::size_t seed = 0; seed < kSeeds; ++seed) {
      Index index{};
      vesk_mapper::index_search::set_keys(seed, index);
      const uint64_t hash_a = index.hash(key_a);
      const uint64_t hash_b = index.hash(key_b);
      ASSERT_NE(hash_a, hash_b) << pair.a << " and " << pair.b << " with seed " << seed;
      same_slot += index.slot_of(hash_a) == index.slot_of(hash_b) ? 1 : 0;
    }
    // Multiply-shift's bound is 2 / kSlots; twice that leaves room for chance.
    EXPECT_LE(same_slot, 4 * kSeeds / kSlots) << pair.a << " and " << pair.b;
  }
}

// The proofs reject a wrong index: two rows swapped, two rows in one slot, a row left out; and a
// wrong name order: two rows swapped, a row twice. Each is the shipped table's own, changed.
namespace proofs {

using vesk_mapper::index_search::every_row_in_its_own_slot;
using vesk_mapper::index_search::every_row_in_name_order;
using Shipped = IndexFor<ShippedTable>;
using Index = Shipped::Index;

constexpr std::size_t slot_of_row(const Index& index, std::size_t row) {
  const char* name = vesk_mapper::vesk_mapper_table[row].dev_name;
  return index.slot_of(
      index.hash(vesk_mapper::key_of<vesk_mapper::index_search::ConstantLoad, true>(
          name, vesk_mapper::length_of(name), index.sample)));
}

constexpr Index with_rows_swapped(std::size_t a, std::size_t b) {
  Index index = Shipped::kIndex;
  index.row_of_slot[slot_of_row(index, a)] = static_cast<Index::Row>(b);
  index.row_of_slot[slot_of_row(index, b)] = static_cast<Index::Row>(a);
  return index;
}
// Every row in slot 0.
constexpr Index with_rows_in_one_slot() {
  Index index = Shipped::kIndex;
  index.multiplier = 0;
  return index;
}
constexpr Index with_row_left_out(std::size_t row) {
  Index index = Shipped::kIndex;
  index.row_of_slot[slot_of_row(index, row)] = static_cast<Index::Row>(row == 0 ? 1 : 0);
  return index;
}

static_assert(every_row_in_its_own_slot<ShippedTable>(Shipped::kIndex));
static_assert(!every_row_in_its_own_slot<ShippedTable>(with_rows_swapped(4, 17)));
static_assert(!every_row_in_its_own_slot<ShippedTable>(with_rows_swapped(0, 1)));
static_assert(!every_row_in_its_own_slot<ShippedTable>(with_rows_in_one_slot()));
static_assert(!every_row_in_its_own_slot<ShippedTable>(with_row_left_out(20)));
static_assert(!every_row_in_its_own_slot<ShippedTable>(with_row_left_out(0)));

using InNameOrder = IndexFor<ShippedTable, 0>;
using Order = std::remove_const_t<decltype(InNameOrder::kByName)>;
constexpr Order with_neighbours_swapped(std::size_t i) {
  Order order = InNameOrder::kByName;
  const auto row = order.rows[i];
  order.rows[i] = order.rows[i + 1];
  order.rows[i + 1] = row;
  return order;
}
constexpr Order with_row_twice(std::size_t i) {
  Order order = InNameOrder::kByName;
  order.rows[i + 1] = order.rows[i];
  return order;
}
constexpr Order with_row_out_of_range() {
  Order order = InNameOrder::kByName;
  order.rows[0] = std::size(vesk_mapper::vesk_mapper_table);
  return order;
}

static_assert(every_row_in_name_order<ShippedTable>(InNameOrder::kByName.rows));
static_assert(!every_row_in_name_order<ShippedTable>(with_neighbours_swapped(0).rows));
static_assert(!every_row_in_name_order<ShippedTable>(with_neighbours_swapped(19).rows));
static_assert(!every_row_in_name_order<ShippedTable>(with_row_twice(0).rows));
static_assert(!every_row_in_name_order<ShippedTable>(with_row_twice(10).rows));
static_assert(!every_row_in_name_order<ShippedTable>(with_row_out_of_range().rows));

}  // namespace proofs

}  // namespace
