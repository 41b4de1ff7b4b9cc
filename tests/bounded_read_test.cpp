// SPDX-License-Identifier: Apache-2.0
// How much of the caller's name the lookup reads, shown with names that end at a page no one may
// read, and with names that start right after one: no byte past the terminator is read, and
// none before the name.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "documented_endpoints.h"
#include "guard_page.h"
#include "near_misses.h"
#include "vesk_mapper.h"

namespace {

using documented::kUntouched;

std::vector<std::string> documented_names() {
  std::vector<std::string> names;
  for (const auto& endpoint : documented::kEndpoints) names.emplace_back(endpoint.name);
  return names;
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
  for (const std::string& text : prefixes_of(documented_names(), false)) {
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

TEST_F(AfterAGuardPage, TheLibraryReadsNoByteBeforeAName) {
  for (const std::string& text : prefixes_of(documented_names(), true)) {
    const documented::Endpoint* row = nullptr;
    for (const auto& endpoint : documented::kEndpoints) {
      if (text == endpoint.name) row = &endpoint;
    }
    int32_t vesk_id = kUntouched;
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(place(text), &vesk_id), row ? 0 : -1) << text;
    EXPECT_EQ(vesk_id, row != nullptr ? row->vesk_id : kUntouched) << text;
  }
}

}  // namespace
