// SPDX-License-Identifier: Apache-2.0
// The name index and lookup code of the library, built here over the shipped table and over
// other tables that keep the table's rules: 100 and 256 names, 256 names of one length that
// differ only inside, the shipped table with variant pairs appended as integrators write them,
// names shorter than a word, names picked to break a hash of words, names that no one word
// besides the last tells apart, names chosen against seeds that do not depend on the names, and
// 128 rows at the edges of an index without buckets, placed in 4096 slots and, with one name
// changed, left by its seeds to buckets.
// Then what the search picks for each, a family of a thousand generated tables, names read
// against guard pages, and the proof, shown rejecting wrong indexes.
#include "name_index.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "crafted_tables.h"
#include "endpoint_table.h"
#include "generated_tables.h"
#include "guard_page.h"
#include "index_search.h"
#include "near_misses.h"
#include "param_test.h"
#include "table_rules.h"

namespace {

using vesk_mapper::IndexFor;
using vesk_mapper::ShippedTable;
using vesk_mapper::vesk_mapper_entry;
namespace index_search = vesk_mapper::index_search;

using Generated100 = generated::TableOf<100>;
using Generated256 = generated::TableOf<256>;
using generated::LengthsRisingByOne;
using generated::ShippedRows;
using generated::ShortestSeven;
using generated::ShortNames;
using generated::TopBitNames;
using InnerDifferences = generated::SameLengthInnerDifferences;
using ShippedThenTopBitNames = generated::ShippedThenTopBitNames;
using TopByteDifferences = generated::TopByteDifferences;
using ShippedThenEleven = generated::ShippedThenEleven;
using ShippedThenOnePair = generated::ShippedThenVariantPairs<1, 1>;
using ShippedThenFourPairs = generated::ShippedThenVariantPairs<4, 2>;
using ShippedThenEightPairs = generated::ShippedThenVariantPairs<8, 3>;

// 79-character names, each but the first with one byte changed at 0, 8, ..., 64: in name order
// neighbours first differ at each of those, nine words apart, so the key reads every word.
constexpr vesk_mapper_entry every_word_row(std::size_t n) {
  vesk_mapper_entry row{};
  for (std::size_t i = 0; i < 76; ++i) row.dev_name[i] = 'w';
  row.dev_name[76] = '_';
  row.dev_name[77] = 'r';
  row.dev_name[78] = 'x';
  if (n > 0) row.dev_name[8 * (n - 1)] = 'a';
  row.vesk_id = static_cast<int32_t>(n);
  return row;
}
using EveryWord = generated::Table<every_word_row, std::make_index_sequence<10>>;

// Names of every length from 4 characters to kLongest, so that the comparison meets every offset
// its last word can take. Up to 23, 39 and 71 characters a name takes 3, 5 or 9 words, and its
// words before the last are spread over the name by its length; up to 31 and 79, 4 or 10, and
// they are clamped to the last word.
constexpr vesk_mapper_entry every_length_row(std::size_t n) {
  vesk_mapper_entry row{};
  const std::size_t length = 4 + n;
  for (std::size_t i = 0; i + 3 < length; ++i) {
    row.dev_name[i] = static_cast<char>('a' + (i + n) % 26);
  }
  row.dev_name[length - 3] = '_';
  row.dev_name[length - 2] = 'r';
  row.dev_name[length - 1] = 'x';
  row.vesk_id = static_cast<int32_t>(n);
  return row;
}
template <std::size_t kLongest>
using EveryLengthTo = generated::Table<every_length_row, std::make_index_sequence<kLongest - 3>>;
static_assert(IndexFor<EveryLengthTo<39>>::kWords == 5 &&
              IndexFor<EveryLengthTo<39>>::kShortest == 4);
static_assert(IndexFor<EveryLengthTo<71>>::kWords == 9 &&
              IndexFor<EveryLengthTo<79>>::kWords == 10);

// The lengths the lookup bounds its reads by, where the extreme name comes last by one character.
constexpr vesk_mapper_entry kShortestLast[] = {{"ccc_rx", 1}, {"bb_rx", 2}, {"a_rx", 3}};
struct ShortestLast {
  static constexpr const auto& rows = kShortestLast;
};
static_assert(IndexFor<LengthsRisingByOne>::kLongest == 11);
static_assert(IndexFor<LengthsRisingByOne>::kShortest == 4);
static_assert(IndexFor<ShortestLast>::kShortest == 4);
static_assert(IndexFor<ShortestLast>::kLongest == 6);

// The edge between the two ways of reading a name, with chosen words: the shortest name of seven
// characters, which with its terminator is one word, the fewest read a word at a time, and two
// names of one length and one last word. In the second, the chosen word, at offset 8, lies past
// the last word of the seven-character names, which read it clamped to their last word's offset.
inline constexpr vesk_mapper_entry kSevenWithChosenWords[] = {
    {"hdmi_rx", 1}, {"line_tx", 2}, {"speaker_left_rx", 3}, {"handset_left_rx", 4}};
struct SevenWithChosenWords {
  static constexpr const auto& rows = kSevenWithChosenWords;
};
inline constexpr vesk_mapper_entry kChosenWordPastTheShortest[] = {
    {"hdmi_rx", 1}, {"line_tx", 2}, {"speaker_a_left_rx", 3}, {"speaker_b_left_rx", 4}};
struct ChosenWordPastTheShortest {
  static constexpr const auto& rows = kChosenWordPastTheShortest;
};
static_assert(IndexFor<ChosenWordPastTheShortest>::kChosenWords.count == 1);
static_assert(IndexFor<ChosenWordPastTheShortest>::kChosenWords.offsets[0] == 8);
static_assert(IndexFor<SevenWithChosenWords>::kShortest == 7);
static_assert(!IndexFor<SevenWithChosenWords>::kMayBeShort);
static_assert(!IndexFor<ShortestSeven>::kMayBeShort);
static_assert(IndexFor<SevenWithChosenWords>::kChosenWords.count == 1);

// The words each key reads besides the last: one where one word tells the rows apart, and the
// words that cover the first differences where none does, up to every word of the name.
static_assert(IndexFor<ShippedRows>::kChosenWords.count == 1);
static_assert(IndexFor<ShippedRows>::kChosenWords.offsets[0] == 2);
// One word where the covering takes two, though some neighbours differ only outside that word:
// their last words tell them apart.
static_assert(IndexFor<Generated256>::kChosenWords.count == 1);
static_assert(IndexFor<InnerDifferences>::kChosenWords.count == 1);
static_assert(IndexFor<TopByteDifferences>::kChosenWords.count == 2);
static_assert(IndexFor<TopByteDifferences>::kChosenWords.offsets[0] == 39);
static_assert(IndexFor<TopByteDifferences>::kChosenWords.offsets[1] == 47);
static_assert(IndexFor<EveryWord>::kChosenWords.count == index_search::kMostChosen);
static_assert(IndexFor<ShippedThenEightPairs>::kChosenWords.count > 1);

// The shipped rows need no bucket, and so the lookup of the shipped table reads no multiplier of
// a bucket; the generated 256 rows have buckets.
static_assert(IndexFor<ShippedRows>::Index::kBucketCount == 1);
static_assert(IndexFor<ShippedTable>::Index::kBucketCount == 1);
static_assert(IndexFor<Generated256>::Index::kBucketCount > 1);
// Without buckets, slots enough that a seed gives every row a home of its own with a probability
// of about e^-2 or more, up to 4096 slots (8 KB): 128 rows so, 129 or more with buckets.
static_assert(IndexFor<generated::TableOf<128>>::Index::kBucketCount == 1);
static_assert(IndexFor<generated::TableOf<128>>::Index::kSlotCount == 4096);
static_assert(!IndexFor<generated::TableOf<129>>::kTriesWithoutBuckets);
static_assert(IndexFor<generated::TableOf<129>>::Index::kSlotCount == 1024);
// The slots without buckets at each edge of that rule, the fewest m, from four a row, with
// n(n-1) <= 4m: 16 for 4 rows, 128 for the shipped 21 and for 23 (506 <= 512), 256 for 24,
// 2048 for 91 (8190 <= 8192) and 4096 for 92.
static_assert(IndexFor<generated::TableOf<4>>::WithoutBuckets::kSlotCount == 16);
static_assert(IndexFor<ShippedRows>::WithoutBuckets::kSlotCount == 128);
static_assert(IndexFor<ShippedRows>::Index::kSlotCount == 128);
static_assert(IndexFor<generated::TableOf<23>>::WithoutBuckets::kSlotCount == 128);
static_assert(IndexFor<generated::TableOf<24>>::WithoutBuckets::kSlotCount == 256);
static_assert(IndexFor<generated::TableOf<91>>::WithoutBuckets::kSlotCount == 2048);
static_assert(IndexFor<generated::TableOf<92>>::WithoutBuckets::kSlotCount == 4096);
// A table of 128 rows that its 32 seeds without buckets all leave to buckets, under its own
// digest (crafted_tables.h), with names shorter than a word and chosen words.
using generated::FallbackAt128;
static_assert(IndexFor<FallbackAt128>::kTriesWithoutBuckets);
static_assert(IndexFor<FallbackAt128>::kSeedWithoutBuckets == index_search::kSeedsWithoutBuckets);
static_assert(IndexFor<FallbackAt128>::Index::kBucketCount > 1);
static_assert(IndexFor<FallbackAt128>::kMayBeShort && IndexFor<FallbackAt128>::kLongest == 79);
static_assert(IndexFor<FallbackAt128>::kChosenWords.count > 1);
// The same rows but the last's token, placed without buckets.
static_assert(IndexFor<generated::EdgesIn4096Slots>::Index::kSlotCount == 4096 &&
              IndexFor<generated::EdgesIn4096Slots>::Index::kBucketCount == 1);

// The library's lookup over Table, and the comparison that decides it.
template <typename Table>
const vesk_mapper_entry* find_entry(const char* name) {
  return vesk_mapper::find_entry<Table, IndexFor<Table>>(name);
}
template <typename Table>
bool is_name_of_row(const char* name, std::size_t length, std::size_t row) {
  using Facts = IndexFor<Table>;
  return vesk_mapper::equal_bytes<Facts::kWords, Facts::kMayBeShort>(
      name, Table::rows[row].dev_name, length + 1);
}

struct IndexedTable {
  std::string label;
  const vesk_mapper_entry* rows;
  std::size_t row_count;
  const vesk_mapper_entry* (*find)(const char*);
  bool (*is_name_of_row)(const char*, std::size_t, std::size_t);
};

template <typename Table>
IndexedTable indexed(const std::string& label) {
  return {label, Table::rows, std::size(Table::rows), find_entry<Table>, is_name_of_row<Table>};
}

std::vector<IndexedTable> tables() {
  return {indexed<ShippedTable>("Shipped"),
          indexed<ShippedThenEleven>("ShippedThenEleven"),
          indexed<ShippedThenOnePair>("ShippedThenOnePair"),
          indexed<ShippedThenFourPairs>("ShippedThenFourPairs"),
          indexed<ShippedThenEightPairs>("ShippedThenEightPairs"),
          indexed<Generated100>("Generated100"),
          indexed<Generated256>("Generated256"),
          indexed<InnerDifferences>("SameLengthInnerDifferences"),
          indexed<ShortNames>("ShortNames"),
          indexed<ShortestSeven>("ShortestSeven"),
          indexed<SevenWithChosenWords>("SevenWithChosenWords"),
          indexed<ChosenWordPastTheShortest>("ChosenWordPastTheShortest"),
          indexed<LengthsRisingByOne>("LengthsRisingByOne"),
          indexed<TopBitNames>("TopBitNames"),
          indexed<ShippedThenTopBitNames>("ShippedThenTopBitNames"),
          indexed<TopByteDifferences>("TopByteDifferences"),
          indexed<EveryWord>("EveryWord"),
          indexed<EveryLengthTo<23>>("EveryLengthTo23"),
          indexed<EveryLengthTo<31>>("EveryLengthTo31"),
          indexed<EveryLengthTo<39>>("EveryLengthTo39"),
          indexed<EveryLengthTo<71>>("EveryLengthTo71"),
          indexed<EveryLengthTo<79>>("EveryLengthTo79"),
          indexed<generated::ShippedThenAgainstFlatSeeds>("ShippedThenAgainstFlatSeeds"),
          indexed<generated::EdgesIn4096Slots>("EdgesIn4096Slots"),
          indexed<generated::FallbackAt128>("FallbackAt128"),
          indexed<generated::AgainstSeeds256>("AgainstSeeds256"),
          indexed<generated::AgainstSeeds512>("AgainstSeeds512"),
          indexed<generated::Unbuildable>("UnbuildableUnderFixedSeeds")};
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

// How much of a name the index code reads, over every table above: each name and each of its
// prefixes, the shorter than the table's shortest name among them, placed against a page that
// no one may read. A name shorter than a word is read as two halves, a longer one a word at a
// time, the last word ending at the terminator; neither may start before the name or end past
// its terminator, whichever way a length sends the name.
template <typename Guard>
class GuardedIndexed : public Guard, public ::testing::WithParamInterface<IndexedTable> {
 protected:
  // Every name and prefix, placed by place_terminated, answered by its own row or by none.
  template <typename Place>
  void expect_answered(const Place& place_terminated) {
    const IndexedTable& table = GetParam();
    std::map<std::string, const vesk_mapper_entry*> rows;
    std::vector<std::string> names;
    for (std::size_t row = 0; row < table.row_count; ++row) {
      rows[table.rows[row].dev_name] = &table.rows[row];
      names.emplace_back(table.rows[row].dev_name);
    }
    for (const std::string& text : prefixes_of(names, true)) {
      const auto row = rows.find(text);
      ASSERT_EQ(table.find(place_terminated(text)), row == rows.end() ? nullptr : row->second)
          << text;
    }
  }
};
using IndexedAfterAGuardPage = GuardedIndexed<AfterAGuardPage>;
using IndexedBeforeAGuardPage = GuardedIndexed<BeforeAGuardPage>;

TEST_P(IndexedAfterAGuardPage, NamesAndTheirPrefixesAreReadNoEarlierThanTheirStart) {
  expect_answered([this](const std::string& text) { return place(text); });
}

TEST_P(IndexedBeforeAGuardPage, NamesAndTheirPrefixesAreReadNoFurtherThanTheirEnd) {
  expect_answered([this](const std::string& text) { return place(text + '\0'); });
}

const auto table_label = [](const ::testing::TestParamInfo<IndexedTable>& info) {
  return info.param.label;
};
VESKMAPPER_INSTANTIATE_TEST_SUITE_P(Tables, IndexedAfterAGuardPage, ::testing::ValuesIn(tables()),
                                    table_label);
VESKMAPPER_INSTANTIATE_TEST_SUITE_P(Tables, IndexedBeforeAGuardPage, ::testing::ValuesIn(tables()),
                                    table_label);

// Pairs of keys picked to defeat a hash: differences only in the top bits of words, in the same
// and in opposite directions; words or halves swapped; names of different lengths whose words,
// read up to the terminator, are the same; names shorter than a word. The search's own seeds
// must distinguish each pair: the same home slot for no more than twice the 2^-7 that
// multiply-shift allows.
TEST(NameHash, TheSearchesOwnSeedsPartEveryHardPair) {
  const std::string words = std::string(76, 'w') + "_rx";
  const auto top_bytes = [&words](char byte39, char byte47) {
    std::string name = words;
    name[39] = byte39;
    name[47] = byte47;
    return name;
  };
  // Each pair with the offset of the chosen word that tells its two names apart.
  struct HardPair {
    std::string a;
    std::string b;
    std::uint8_t chosen;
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
  using Index = vesk_mapper::NameIndex<1, 8, 0>;
  constexpr std::size_t kSlots = Index::kSlotCount;
  using Load = index_search::ConstantLoad;
  for (const HardPair& pair : pairs) {
    std::size_t same_slot = 0;
    for (std::size_t seed = 0; seed < kSeeds; ++seed) {
      const Index index = index_search::seeded<Index>({1, {pair.chosen}}, {0, 0}, seed);
      const std::size_t home_a = index.home_of<Load, true>(pair.a.c_str(), pair.a.size(), index);
      const std::size_t home_b = index.home_of<Load, true>(pair.b.c_str(), pair.b.size(), index);
      same_slot += home_a == home_b ? 1 : 0;
    }
    // Multiply-shift's bound is 2 / kSlots; twice that leaves room for chance.
    EXPECT_LE(same_slot, 4 * kSeeds / kSlots) << pair.a << " and " << pair.b;
  }
}

// What the lookup's key reads of a name, from the words the search chose: the last word with
// the length, and each chosen word, clamped to the last; a name shorter than a word whole.
std::string key_read(const std::string& name, const index_search::ChosenWords& chosen) {
  std::string key = std::to_string(name.size()) + ':';
  constexpr std::size_t kWord = vesk_mapper::kWord;
  const std::size_t size = name.size() + 1;
  if (size < kWord) return key + name;
  const std::size_t last = size - kWord;
  key += name.substr(last) + '|';
  for (std::size_t i = 0; i < chosen.count; ++i) {
    key += name.substr(std::min<std::size_t>(chosen.offsets[i], last), kWord);
  }
  return key;
}

// Whether no two rows share the key the lookup reads with chosen: a row would otherwise share
// its home with the other under every seed.
bool every_key_its_own(const std::vector<vesk_mapper_entry>& rows,
                       const index_search::ChosenWords& chosen) {
  std::set<std::string> keys;
  for (const vesk_mapper_entry& row : rows) {
    if (!keys.insert(key_read(row.dev_name, chosen)).second) return false;
  }
  return true;
}

// The words the search offers for rows: the covering words, which distinguish every row whatever
// the names, and fewer words, which its check must accept exactly where they distinguish every
// row. The fewest of those that distinguish every row.
std::size_t expect_words_that_distinguish(const std::vector<vesk_mapper_entry>& rows) {
  constexpr std::size_t kMost = vesk_mapper::table_rules::kMostRows;
  std::vector<std::size_t> lengths;
  lengths.reserve(rows.size());
  for (const vesk_mapper_entry& row : rows) lengths.push_back(std::string(row.dev_name).size());
  const index_search::RowsRead read{rows.data(), lengths.data(), rows.size()};
  const auto neighbours = index_search::neighbours_of<kMost>(read);
  EXPECT_TRUE(every_key_its_own(rows, neighbours.covering))
      << rows.back().dev_name << ": the covering words do not distinguish every row";
  const index_search::ChosenWords fewer = index_search::fewer_words(neighbours);
  const bool fewer_distinguish = every_key_its_own(rows, fewer);
  EXPECT_EQ(index_search::words_distinguish_every_row<kMost>(read, fewer), fewer_distinguish)
      << rows.back().dev_name;
  return fewer_distinguish ? std::min(fewer.count, neighbours.covering.count)
                           : neighbours.covering.count;
}

bool keeps_the_rules(const std::vector<vesk_mapper_entry>& rows) {
  return vesk_mapper::table_rules::keeps_the_rules(rows.data(), rows.size());
}

// The shipped table with one to eight variant pairs appended, a thousand times: names of one
// length that differ in one token anywhere in their middle. Every row gets a key of its own, of
// three chosen words at most.
TEST(ChosenWords, DistinguishEveryRowOfTheShippedTableWithVariantPairsAppended) {
  std::size_t tables_kept = 0;
  std::size_t one_word = 0;
  std::size_t most_words = 0;
  for (std::uint64_t seed = 0; seed < 1000; ++seed) {
    std::vector<vesk_mapper_entry> rows(std::begin(vesk_mapper::vesk_mapper_table),
                                        std::end(vesk_mapper::vesk_mapper_table));
    for (std::size_t pair = 0; pair < 1 + seed % 8; ++pair) {
      rows.push_back(generated::variant_row(seed, pair, 0));
      rows.push_back(generated::variant_row(seed, pair, 1));
    }
    if (!keeps_the_rules(rows)) continue;
    const std::size_t words = expect_words_that_distinguish(rows);
    ++tables_kept;
    one_word += words == 1 ? 1 : 0;
    most_words = std::max(most_words, words);
  }
  EXPECT_GE(tables_kept, 900U);
  EXPECT_LE(most_words, 3U);
  RecordProperty("one_word", static_cast<int>(one_word));
}

// Random names of the shipped table's words, up to 256 rows, and tables that share long
// prefixes and differ only in one byte somewhere: every row a key of its own.
TEST(ChosenWords, DistinguishEveryRowOfRandomTables) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    std::vector<vesk_mapper_entry> rows;
    generated::Draw draw{index_search::splitmix64(seed)};
    const std::size_t count = 1 + draw(256);
    for (std::size_t n = 0; rows.size() < count && n < 4 * count; ++n) {
      vesk_mapper_entry row = generated::variant_row(seed + 5000, n, n % 2);
      rows.push_back(row);
      if (!keeps_the_rules(rows)) rows.pop_back();
    }
    expect_words_that_distinguish(rows);
  }
  for (std::size_t shared = 8; shared <= 72; shared += 16) {
    std::vector<vesk_mapper_entry> rows;
    for (std::size_t n = 0; n < 64; ++n) {
      vesk_mapper_entry row{};
      std::string name = std::string(76, 'p') + "_rx";
      name[(shared + 7 * n) % 76] = static_cast<char>('a' + n % 26);
      if (n >= 26) name[(shared + 7 * n + 3) % 76] = static_cast<char>('0' + n % 10);
      name.copy(row.dev_name, name.size());
      row.vesk_id = static_cast<int32_t>(n);
      rows.push_back(row);
      if (!keeps_the_rules(rows)) rows.pop_back();
    }
    expect_words_that_distinguish(rows);
  }
}

// The search reads a name's bytes one by one where the lookup loads four or eight at once: both
// must read the same number at every offset of every byte, or the proof would prove another
// index.
TEST(Loads, TheSearchReadsWhatTheLookupLoads) {
  unsigned char bytes[64];
  std::uint64_t state = 1;
  for (unsigned char& byte : bytes)
    byte = static_cast<unsigned char>(index_search::splitmix64(state++));
  for (std::size_t at = 0; at + 4 <= sizeof bytes; ++at) {
    const char* at_byte = reinterpret_cast<const char*>(bytes) + at;  // NOLINT(*-reinterpret-cast)
    EXPECT_EQ(vesk_mapper::RuntimeLoad::load32(at_byte),
              index_search::ConstantLoad::load32(at_byte))
        << "offset " << at;
    if (at + 8 > sizeof bytes) continue;
    EXPECT_EQ(vesk_mapper::RuntimeLoad::load64(at_byte),
              index_search::ConstantLoad::load64(at_byte))
        << "offset " << at;
  }
}

// A word at offset o distinguishes two names exactly where they differ at one of bytes o to
// o + 7 before their last word: each pair of one length and one last word, with the offsets
// that distinguish it marked, against a plain reading of the names.
TEST(ChosenWords, MarkExactlyTheOffsetsOfTheWordsThatDistinguishAPair) {
  const std::string base = std::string(76, 'w') + "_rx";
  const std::vector<std::vector<std::size_t>> differences = {
      {0}, {7}, {8}, {9}, {63}, {64}, {70}, {71}, {0, 71}, {5, 40, 64}};
  for (const std::vector<std::size_t>& at : differences) {
    std::vector<vesk_mapper_entry> rows(2);
    std::string other = base;
    for (std::size_t byte : at) other[byte] = 'a';
    base.copy(rows[0].dev_name, base.size());
    other.copy(rows[1].dev_name, other.size());
    const std::size_t lengths[] = {base.size(), other.size()};
    const auto found = index_search::neighbours_of<2>({rows.data(), lengths, 2});
    ASSERT_EQ(found.pairs, 1U);
    for (std::size_t offset = 0; offset < vesk_mapper::kDevNameSize; ++offset) {
      bool distinguishes = false;
      for (std::size_t byte = offset; byte < offset + 8 && byte + 8 < base.size() + 1; ++byte) {
        distinguishes = distinguishes || base[byte] != other[byte];
      }
      EXPECT_EQ((found.distinguished_at[offset][0] & 1) != 0, distinguishes)
          << "offset " << offset << " of names differing at " << at.front();
    }
  }
}

// Without buckets, a table of the most rows that its slots are for is placed by a seed with a
// probability near e^-2, so its 32 seeds all fail, and buckets place it, about once in a hundred
// tables: at 23 rows in 128 slots, 32 in 256 and 128 in 4096. The tables are random names with
// last words of their own, whose keys are their last words, under random digests.
template <std::size_t kRows>
std::size_t tables_that_no_seed_places_without_buckets(std::size_t tables) {
  constexpr unsigned kBits =
      index_search::slot_bits_without_buckets(kRows, 2 + vesk_mapper::bits_for(kRows));
  using Index = vesk_mapper::NameIndex<0, kBits, 0>;
  std::uint64_t drawn = kRows;
  const auto draw = [&drawn](std::uint64_t count) {
    return static_cast<std::size_t>(index_search::splitmix64(drawn++) % count);
  };
  std::size_t unplaced = 0;
  for (std::size_t table = 0; table < tables; ++table) {
    std::map<std::string, std::string> by_last_word;
    while (by_last_word.size() < kRows) {
      std::string name;
      for (std::size_t i = 8 + draw(20); i > 0; --i)
        name += "abcdefghijklmnopqrstuvwxyz0123"[draw(30)];
      name += draw(2) == 0 ? "_rx" : "_tx";
      by_last_word.emplace(std::to_string(name.size()) + name.substr(name.size() - 7), name);
    }
    const index_search::Digest digest{draw(~std::uint64_t{0}), draw(~std::uint64_t{0})};
    bool placed = false;
    for (std::size_t seed = 0; seed < index_search::kSeedsWithoutBuckets && !placed; ++seed) {
      const auto index = index_search::seeded<Index>(index_search::ChosenWords{}, digest, seed);
      std::set<std::size_t> homes;
      for (const auto& last_word_and_name : by_last_word) {
        const std::string& name = last_word_and_name.second;
        homes.insert(Index::template top_bits<kBits>(
            index.template key_sum<index_search::ConstantLoad, false>(name.c_str(), name.size(),
                                                                      index.coefficients),
            index.coefficients[Index::kMultiplierAt]));
      }
      placed = homes.size() == kRows;
    }
    unplaced += placed ? 0 : 1;
  }
  return unplaced;
}
TEST(SeedsWithoutBuckets, LeaveAboutOneTableInAHundredToBuckets) {
  EXPECT_LT(tables_that_no_seed_places_without_buckets<23>(1000), 30U);
  EXPECT_LT(tables_that_no_seed_places_without_buckets<32>(1000), 30U);
  EXPECT_LT(tables_that_no_seed_places_without_buckets<128>(1000), 30U);
}

// Names chosen against seeds that do not depend on the names (crafted_tables.h): under
// FixedSeeds' digest in place of the table's own, the first seed that places each table, or the
// number of seeds tried where none does. Then, under the table's own digest, the library's search
// builds each, and every row sits at its home. Tables chosen against the library's own seeds
// would have to steer the digest that every name chosen changes.
namespace against_fixed_seeds {

using generated::AgainstSeeds256;
using generated::AgainstSeeds512;
using generated::ShippedThenAgainstFlatSeeds;
using generated::Unbuildable;
using index_search::kSeedsWithBuckets;
using index_search::kSeedsWithoutBuckets;

template <typename Table, typename Index, std::size_t kSeeds>
constexpr std::size_t first_fixed_seed() {
  return index_search::first_seed<Table, Index, IndexFor<Table>::kMayBeShort, kSeeds,
                                  generated::FixedSeeds>();
}
template <typename Table>
constexpr std::size_t first_fixed_seed_without_buckets() {
  return first_fixed_seed<Table, typename IndexFor<Table>::WithoutBuckets, kSeedsWithoutBuckets>();
}
template <typename Table>
constexpr std::size_t first_fixed_seed_with_buckets() {
  return first_fixed_seed<Table, typename IndexFor<Table>::WithBuckets, kSeedsWithBuckets>();
}
template <typename Table>
constexpr bool builds() {
  using Facts = IndexFor<Table>;
  return Facts::Found::kPlaced &&
         index_search::every_row_at_its_home<Table, Facts::kMayBeShort>(Facts::kIndex);
}

static_assert(first_fixed_seed_without_buckets<ShippedThenAgainstFlatSeeds>() ==
              kSeedsWithoutBuckets);
static_assert(first_fixed_seed_with_buckets<ShippedThenAgainstFlatSeeds>() == 0);
static_assert(first_fixed_seed_with_buckets<AgainstSeeds256>() == 3);
static_assert(first_fixed_seed_with_buckets<AgainstSeeds512>() == 4);
static_assert(first_fixed_seed_without_buckets<Unbuildable>() == kSeedsWithoutBuckets);
static_assert(first_fixed_seed_with_buckets<Unbuildable>() == kSeedsWithBuckets);

static_assert(builds<ShippedThenAgainstFlatSeeds>());
static_assert(IndexFor<ShippedThenAgainstFlatSeeds>::Index::kBucketCount == 1);
static_assert(builds<AgainstSeeds256>());
static_assert(builds<AgainstSeeds512>());
static_assert(builds<Unbuildable>());

}  // namespace against_fixed_seeds

// The proof rejects a wrong index: two rows swapped, every row in one slot, a row left out, a
// slot that holds no row, a bucket's multiplier changed. Each is a built index, changed.
namespace proofs {

using index_search::every_row_at_its_home;
using Shipped = IndexFor<ShippedRows>;
using Wide = IndexFor<Generated256>;

template <typename Facts, typename Table>
constexpr std::size_t home_of(const typename Facts::Index& index, std::size_t row) {
  return index.template home_of<index_search::ConstantLoad, Facts::kMayBeShort>(
      Table::rows[row].dev_name, index_search::kLengths<Table>.of[row], index);
}
constexpr uint16_t offset_of(std::size_t row) {
  return static_cast<uint16_t>(row * sizeof(vesk_mapper_entry));
}

constexpr Shipped::Index with_rows_swapped(std::size_t a, std::size_t b) {
  Shipped::Index index = Shipped::kIndex;
  index.slots[home_of<Shipped, ShippedRows>(index, a)] = offset_of(b);
  index.slots[home_of<Shipped, ShippedRows>(index, b)] = offset_of(a);
  return index;
}
// Every row's home is slot 0.
constexpr Shipped::Index with_rows_in_one_slot() {
  Shipped::Index index = Shipped::kIndex;
  index.coefficients[Shipped::Index::kMultiplierAt] = 0;
  return index;
}
constexpr Shipped::Index with_row_left_out(std::size_t row) {
  Shipped::Index index = Shipped::kIndex;
  index.slots[home_of<Shipped, ShippedRows>(index, row)] = offset_of(row == 0 ? 1 : 0);
  return index;
}
constexpr Shipped::Index with_slot_holding(std::size_t slot, uint16_t held) {
  Shipped::Index index = Shipped::kIndex;
  index.slots[slot] = held;
  return index;
}
// The multiplier of row 0's bucket replaced by that of the next bucket that has one of its own.
constexpr Wide::Index with_a_bucket_multiplier_changed() {
  Wide::Index index = Wide::kIndex;
  const std::size_t bucket = Wide::Index::top_bits<Wide::Index::kBucketBits>(
      index.key_sum<index_search::ConstantLoad, Wide::kMayBeShort>(
          Generated256::rows[0].dev_name, index_search::kLengths<Generated256>.of[0],
          index.coefficients),
      index.coefficients[Wide::Index::kMultiplierAt]);
  std::size_t other = (bucket + 1) % Wide::Index::kBucketCount;
  while (index.multipliers[other] == 0 || index.multipliers[other] == index.multipliers[bucket]) {
    other = (other + 1) % Wide::Index::kBucketCount;
  }
  index.multipliers[bucket] = index.multipliers[other];
  return index;
}

static_assert(every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(Shipped::kIndex));
static_assert(every_row_at_its_home<Generated256, Wide::kMayBeShort>(Wide::kIndex));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_rows_swapped(4, 17)));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_rows_swapped(0, 1)));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_rows_in_one_slot()));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_row_left_out(20)));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_row_left_out(0)));
static_assert(
    !every_row_at_its_home<Generated256, Wide::kMayBeShort>(with_a_bucket_multiplier_changed()));
// A slot that is no row's home, holding an offset inside a row, or past the last row.
constexpr std::size_t free_slot() {
  std::size_t slot = 0;
  while (Shipped::kIndex.slots[slot] != 0 ||
         slot == home_of<Shipped, ShippedRows>(Shipped::kIndex, 0)) {
    ++slot;
  }
  return slot;
}
constexpr std::size_t kFreeSlot = free_slot();
static_assert(every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_slot_holding(kFreeSlot,
                                                                                         0)));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(with_slot_holding(kFreeSlot,
                                                                                          4)));
static_assert(!every_row_at_its_home<ShippedRows, Shipped::kMayBeShort>(
    with_slot_holding(kFreeSlot, offset_of(std::size(generated::kShippedRows)))));

}  // namespace proofs

}  // namespace
