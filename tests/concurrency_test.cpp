// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "documented_endpoints.h"
#include "fake_dral.h"
#include "vesk_mapper.h"

namespace {

using documented::kEndpoints;
using documented::kRowCount;

constexpr int kThreads = 16;
constexpr int kRounds = 200;

// Each thread numbers the devices its own way, so a lookup that leaked state between threads
// would answer with another thread's numbering. GoogleTest's assertions are thread-safe here, so
// each wrong answer is reported with its thread, round and row.
void look_up_on_one_thread(int thread, std::atomic<int>& waiting) {
  const int32_t first_dev_id = 100000 * (thread + 1);
  FakeDral dral;
  dral.number_rows_from(first_dev_id);
  // Start together, so that the lookups really overlap.
  waiting.fetch_sub(1);
  while (waiting.load() > 0) std::this_thread::yield();
  for (int round = 0; round < kRounds; ++round) {
    const std::size_t row = static_cast<std::size_t>(round + thread) % kRowCount;
    const auto where = [&] {
      return "thread " + std::to_string(thread) + ", round " + std::to_string(round) + ", " +
             kEndpoints[row].name;
    };
    int32_t by_name = -1;
    int32_t by_dev_id = -1;
    int32_t untouched = documented::kUntouched;
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(kEndpoints[row].name, &by_name), 0) << where();
    EXPECT_EQ(by_name, kEndpoints[row].vesk_id) << where();
    EXPECT_EQ(
        vesk_mapper_get_vesk_id_from_dev_id(first_dev_id + static_cast<int32_t>(row), &by_dev_id),
        0)
        << where();
    EXPECT_EQ(by_dev_id, kEndpoints[row].vesk_id) << where();
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name("not_an_endpoint_rx", &untouched), -1)
        << where();
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_id(first_dev_id - 1, &untouched), -1) << where();
    EXPECT_EQ(untouched, documented::kUntouched) << where();
    EXPECT_EQ(dral.calls().size(), (row + 1) + kRowCount) << where() << ": calls to the fake";
    dral.clear_calls();
  }
}

TEST(Concurrency, ThreadsLookingUpAtOnceEachGetTheirOwnAnswers) {
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &waiting] { look_up_on_one_thread(t, waiting); });
  }
  for (auto& thread : threads) thread.join();
}

}  // namespace
