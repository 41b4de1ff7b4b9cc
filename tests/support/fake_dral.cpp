// SPDX-License-Identifier: Apache-2.0
#include "fake_dral.h"

#include <cstdio>
#include <cstdlib>

#include "documented_endpoints.h"
#include "dral.h"

namespace {
thread_local FakeDral* current_fake = nullptr;
}  // namespace

FakeDral::FakeDral(int32_t unknown_id) : unknown_id_(unknown_id), previous_(current_fake) {
  current_fake = this;
}

FakeDral::~FakeDral() { current_fake = previous_; }

void FakeDral::number_rows_from(int32_t first) {
  for (std::size_t row = 0; row < documented::kRowCount; ++row) {
    set(documented::kEndpoints[row].name, first + static_cast<int32_t>(row));
  }
}

int32_t FakeDral::answer(const char* name) {
  calls_.emplace_back(name);
  const auto found = ids_.find(name);
  return found == ids_.end() ? unknown_id_ : found->second;
}

// Takes the place of the device library's own definition: the executable comes first in the
// dynamic linker's search order, so libveskmapper.so binds to this one.
extern "C" int32_t dral_get_device(const char* name) {
  if (current_fake == nullptr) {
    std::fprintf(stderr, "dral_get_device(\"%s\") called on a thread without a FakeDral\n", name);
    std::abort();
  }
  return current_fake->answer(name);
}
