// SPDX-License-Identifier: Apache-2.0
// Bytes placed against a page no one may read, for the tests of how much of a name a lookup
// reads: a read one byte too far, past the bytes' end or before their start, crashes the test.
#ifndef VESKMAPPER_TESTS_SUPPORT_GUARD_PAGE_H_
#define VESKMAPPER_TESTS_SUPPORT_GUARD_PAGE_H_

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

// Two pages, one of them unreadable.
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

#endif  // VESKMAPPER_TESTS_SUPPORT_GUARD_PAGE_H_
