// SPDX-License-Identifier: Apache-2.0
// How much of the caller's name the lookup reads, shown with names that end at a page no one may
// read.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "documented_endpoints.h"
#include "vesk_mapper.h"

namespace {

using documented::kUntouched;

// Places bytes so that the last one sits right before a page that cannot be read: a lookup that
// reads one byte too far crashes the test.
class BeforeAGuardPage : public ::testing::Test {
 protected:
  void SetUp() override {
    page_size_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages =
        mmap(nullptr, 2 * page_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    pages_ = static_cast<char*>(pages);
    ASSERT_EQ(mprotect(pages_ + page_size_, page_size_, PROT_NONE), 0);
  }
  void TearDown() override {
    if (pages_ != nullptr) munmap(pages_, 2 * page_size_);
  }

  // The bytes of text, with no terminator added, ending at the guard page.
  const char* place(const std::string& text) {
    char* start = pages_ + page_size_ - text.size();
    std::memcpy(start, text.data(), text.size());  // NOLINT(bugprone-not-null-terminated-result)
    return start;
  }

  char* pages_ = nullptr;
  std::size_t page_size_ = 0;
};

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

}  // namespace
