// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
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

// A lookup's answer, and what it should have been: the status and the stored ID.
::testing::AssertionResult answers(const char* lookup, int32_t status, int32_t vesk_id,
                                   int32_t want_status, int32_t want_vesk_id) {
  if (status == want_status && vesk_id == want_vesk_id) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << lookup << " answered " << status << " and stored " << vesk_id << ", not " << want_status
         << " and " << want_vesk_id;
}

// One round on one thread: row looked up by name and by its device id (the devices numbered from
// first_dev_id), a name and an id that no row has; the first wrong answer, if any.
::testing::AssertionResult look_up_row(FakeDral& dral, int32_t first_dev_id, std::size_t row) {
  const documented::Endpoint& endpoint = kEndpoints[row];
  const int32_t dev_id = first_dev_id + static_cast<int32_t>(row);
  int32_t vesk_id = -1;
  int32_t status = vesk_mapper_get_vesk_id_from_dev_name(endpoint.name, &vesk_id);
  ::testing::AssertionResult right = answers("the name", status, vesk_id, 0, endpoint.vesk_id);
  if (!right) return right;
  vesk_id = -1;
  status = vesk_mapper_get_vesk_id_from_dev_id(dev_id, &vesk_id);
  right = answers("its device id", status, vesk_id, 0, endpoint.vesk_id);
  if (!right) return right;
  vesk_id = documented::kUntouched;
  status = vesk_mapper_get_vesk_id_from_dev_name("not_an_endpoint_rx", &vesk_id);
  right = answers("a name of no row", status, vesk_id, -1, documented::kUntouched);
  if (!right) return right;
  status = vesk_mapper_get_vesk_id_from_dev_id(first_dev_id - 1, &vesk_id);
  right = answers("a device id of no row", status, vesk_id, -1, documented::kUntouched);
  if (!right) return right;
  const std::size_t calls = dral.calls().size();
  dral.clear_calls();
  if (calls != (row + 1) + kRowCount) {
    return ::testing::AssertionFailure()
           << calls << " calls to the fake, not " << (row + 1) + kRowCount;
  }
  return ::testing::AssertionSuccess();
}

// Each thread numbers the devices its own way, so a lookup that leaked state between threads
// would answer with another thread's numbering. GoogleTest's assertions are thread-safe here:
// a thread reports its first wrong answer with its round and row, and every thread stops at its
// next round, so that a broken lookup is told a few times, not in each of the rounds.
void look_up_on_one_thread(int thread, std::atomic<int>& waiting, std::atomic<bool>& wrong) {
  const int32_t first_dev_id = 100000 * (thread + 1);
  FakeDral dral;
  dral.number_rows_from(first_dev_id);
  // Start together, so that the lookups really overlap.
  waiting.fetch_sub(1);
  while (waiting.load() > 0) std::this_thread::yield();
  for (int round = 0; round < kRounds && !wrong.load(); ++round) {
    const std::size_t row = static_cast<std::size_t>(round + thread) % kRowCount;
    const ::testing::AssertionResult right = look_up_row(dral, first_dev_id, row);
    if (!right) {
      ADD_FAILURE() << "thread " << thread << ", round " << round << ", " << kEndpoints[row].name
                    << ": " << right.message();
      wrong.store(true);
    }
  }
}

TEST(Concurrency, ThreadsLookingUpAtOnceEachGetTheirOwnAnswers) {
  std::atomic<int> waiting{kThreads};
  std::atomic<bool> wrong{false};
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &waiting, &wrong] { look_up_on_one_thread(t, waiting, wrong); });
  }
  for (auto& thread : threads) thread.join();
}

}  // namespace
