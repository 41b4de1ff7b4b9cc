// SPDX-License-Identifier: Apache-2.0
// How much of the caller's name the lookup reads, shown with names that end at a page no one may
// read, and with names that start right after one: no byte past the terminator is read, and
// none before the name.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "documented_endpoints.h"
#include "generated_tables.h"
#include "index_search.h"
#include "name_index.h"
#include "vesk_mapper.h"

namespace {

using documented::kUntouched;

// Two pages, one that cannot be read, to place bytes against: a lookup that reads one byte too
// far, past their end or before their start, crashes the test.
class GuardPage : public ::testing::Test {
 protected:
  void SetUp() override {
    page_size_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages =
        mmap(nullptr, 2 * page_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    pages_ = static_cast<char*>(pages);
    ASSERT_EQ(mprotect(guard(), page_size_, PROT_NONE), 0);
  }
  void TearDown() override {
    if (pages_ != nullptr) munmap(pages_, 2 * page_size_);
  }
  virtual char* guard() = 0;

  char* pages_ = nullptr;
  std::size_t page_size_ = 0;
};

// The last byte placed sits right before the guard.
class BeforeAGuardPage : public GuardPage {
 protected:
  char* guard() override { return pages_ + page_size_; }

  // The bytes of text, with no terminator added, ending at the guard page.
  const char* place(const std::string& text) {
    char* start = pages_ + page_size_ - text.size();
    std::memcpy(start, text.data(), text.size());  // NOLINT(bugprone-not-null-terminated-result)
    return start;
  }
};

// The first byte placed sits right after the guard.
class AfterAGuardPage : public GuardPage {
 protected:
  char* guard() override { return pages_; }

  // text and its terminator, starting right after the guard page.
  const char* place(const std::string& text) {
    char* start = pages_ + page_size_;
    std::memcpy(start, text.c_str(), text.size() + 1);
    return start;
  }
};

// Every name of table, and every prefix of each, terminated.
template <std::size_t kRows>
std::vector<std::string> names_and_prefixes(const vesk_mapper::vesk_mapper_entry (&table)[kRows]) {
  std::vector<std::string> texts = {"", "a"};
  for (const auto& entry : table) {
    const std::string name = entry.dev_name;
    for (std::size_t length = 1; length <= name.size(); ++length) {
      texts.push_back(name.substr(0, length));
    }
  }
  return texts;
}

// The longest documented name, the first of them if several are as long.
std::string longest_name() {
  std::string longest;
  for (const auto& endpoint : documented::kEndpoints) {
    if (std::strlen(endpoint.name) > longest.size()) longest = endpoint.name;
  }
  return longest;
}

// The stated bound: no more of a name is read than the longest documented name and the byte
// after it.
std::size_t read_bound() { return longest_name().size() + 1; }

TEST_F(BeforeAGuardPage, UnterminatedBytesFromTheReadBoundTo80FailWithoutReadingFurther) {
  const std::string longest = longest_name();
  for (std::size_t length = read_bound(); length <= 80; ++length) {
    // A table name and more, and bytes no name starts with.
    for (const std::string& bytes :
         {(longest + std::string(80, 'x')).substr(0, length), std::string(length, 'a'),
          ("handset_rx" + std::string(80, '_')).substr(0, length)}) {
      int32_t vesk_id = kUntouched;
      EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(place(bytes), &vesk_id), -1)
          << length << " bytes: " << bytes;
      EXPECT_EQ(vesk_id, kUntouched);
    }
  }
}

TEST_F(BeforeAGuardPage, SeventyNineCharactersAndTheirTerminatorAreAllRead) {
  int32_t vesk_id = kUntouched;
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(place(std::string(79, 'a') + '\0'), &vesk_id),
            -1);
  EXPECT_EQ(vesk_id, kUntouched);
}

// Shorter names are read up to their terminator and no further, however short: the empty
// string, one letter, every prefix of every name.
TEST_F(BeforeAGuardPage, TerminatedNamesShorterThanTheLongestAreReadNoFurtherThanTheirEnd) {
  std::vector<std::string> shorter = {"", "a"};
  for (const auto& endpoint : documented::kEndpoints) {
    const std::string name = endpoint.name;
    for (std::size_t length = 1; length < name.size(); ++length) {
      shorter.push_back(name.substr(0, length));
    }
  }
  for (const std::string& text : shorter) {
    int32_t vesk_id = kUntouched;
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(place(text + '\0'), &vesk_id), -1) << text;
    EXPECT_EQ(vesk_id, kUntouched);
  }
}

TEST_F(BeforeAGuardPage, ANameEndingAtTheGuardIsFound) {
  for (const auto& endpoint : documented::kEndpoints) {
    int32_t vesk_id = kUntouched;
    ASSERT_EQ(
        vesk_mapper_get_vesk_id_from_dev_name(place(std::string(endpoint.name) + '\0'), &vesk_id),
        0)
        << endpoint.name;
    EXPECT_EQ(vesk_id, endpoint.vesk_id);
  }
}

// The row of table whose name is text, or nullptr: the answer a lookup must give.
template <std::size_t kRows>
const vesk_mapper::vesk_mapper_entry* row_named(
    const vesk_mapper::vesk_mapper_entry (&table)[kRows], const std::string& text) {
  for (const auto& entry : table) {
    if (text == entry.dev_name) return &entry;
  }
  return nullptr;
}

// The index code over tables with names shorter than a word, which the shipped table has not:
// a short name is read as two halves, a longer one a word at a time, the last word ending at the
// terminator. Neither may start before the name or end past its terminator.
template <typename Table, std::size_t kSeeds>
void expect_found_or_not(const std::string& text, const char* placed) {
  EXPECT_EQ((vesk_mapper::find_entry<Table, vesk_mapper::IndexFor<Table, kSeeds>>(placed)),
            row_named(Table::rows, text))
      << text;
}

// Both tables with names shorter than a word, each name and prefix placed, terminated, by
// place_terminated, through the index and searched in name order.
template <typename Place>
void expect_short_tables_answered(const Place& place_terminated) {
  constexpr std::size_t kIndexed = vesk_mapper::index_search::kSeedsPerShape;
  for (const std::string& text : names_and_prefixes(generated::kShortNames)) {
    expect_found_or_not<generated::ShortNames, kIndexed>(text, place_terminated(text));
    expect_found_or_not<generated::ShortNames, 0>(text, place_terminated(text));
  }
  for (const std::string& text : names_and_prefixes(generated::kLengthsRisingByOne)) {
    expect_found_or_not<generated::LengthsRisingByOne, kIndexed>(text, place_terminated(text));
    expect_found_or_not<generated::LengthsRisingByOne, 0>(text, place_terminated(text));
  }
}

TEST_F(AfterAGuardPage, ShortNamesAndTheirPrefixesAreReadNoEarlierThanTheirStart) {
  expect_short_tables_answered([this](const std::string& text) { return place(text); });
}

TEST_F(BeforeAGuardPage, ShortNamesAndTheirPrefixesAreReadNoFurtherThanTheirEnd) {
  expect_short_tables_answered([this](const std::string& text) { return place(text + '\0'); });
}

TEST_F(AfterAGuardPage, TheLibraryReadsNoByteBeforeAName) {
  for (const std::string& text : names_and_prefixes(vesk_mapper::vesk_mapper_table)) {
    int32_t vesk_id = kUntouched;
    const auto* row = row_named(vesk_mapper::vesk_mapper_table, text);
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(place(text), &vesk_id), row ? 0 : -1) << text;
    EXPECT_EQ(vesk_id, row ? row->vesk_id : kUntouched) << text;
  }
}

}  // namespace
