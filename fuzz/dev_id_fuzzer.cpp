// SPDX-License-Identifier: Apache-2.0
// Each input programs the device library's numbering for two lookups by device id, and the ids
// asked for. Checked: the status, the stored ID, that the first row with the id answers, and the
// exact calls made to dral_get_device, in order.
//
// Input: a flags byte, then for each of the two lookups the id unknown names get, a byte for each
// row that numbers it, and the id asked for; missing bytes read as 0.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "documented_endpoints.h"
#include "dral.h"
#include "vesk_mapper.h"

namespace {

using documented::kEndpoints;
using documented::kRowCount;

constexpr std::size_t kMaxCalls = 2 * kRowCount;

// What the fake device library answers now, and what it was asked.
struct Numbering {
  int32_t ids[kRowCount];
};
const Numbering* numbering = nullptr;
std::size_t calls[kMaxCalls];  // the row of each name asked for
std::size_t call_count = 0;

class Input {
 public:
  Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }
  // A few values, so that rows often share one, and the extremes.
  int32_t small_id() {
    constexpr int32_t kValues[] = {-1,
                                   0,
                                   1,
                                   2,
                                   3,
                                   std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max(),
                                   0x01000000};
    return kValues[byte() % 8];
  }
  int32_t any_id() {
    const uint8_t kind = byte();
    if (kind < 0xf0) return small_id();
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw = raw << 8 | byte();
    return static_cast<int32_t>(raw);
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

void look_up_and_check(Input& input, bool null_out) {
  const int32_t unknown_id = input.small_id();
  Numbering now{};
  for (std::size_t row = 0; row < kRowCount; ++row) {
    const uint8_t choice = input.byte();
    // Some rows are names the device library does not know.
    now.ids[row] = choice >= 0xc0 ? unknown_id : (choice < 0x80 ? input.small_id() : choice);
  }
  const int32_t dev_id = input.any_id();

  std::size_t want_row = kRowCount;
  for (std::size_t row = 0; row < kRowCount && want_row == kRowCount; ++row) {
    if (now.ids[row] == dev_id) want_row = row;
  }
  const bool found = want_row < kRowCount;
  const std::size_t want_calls = found ? want_row + 1 : kRowCount;

  numbering = &now;
  call_count = 0;
  int32_t vesk_id = documented::kUntouched;
  const int32_t status = vesk_mapper_get_vesk_id_from_dev_id(dev_id, null_out ? nullptr : &vesk_id);
  numbering = nullptr;

  if (status != (found ? 0 : -1)) __builtin_trap();
  const int32_t want_vesk_id =
      found && !null_out ? kEndpoints[want_row].vesk_id : documented::kUntouched;
  if (vesk_id != want_vesk_id) __builtin_trap();
  if (call_count != want_calls) __builtin_trap();
  for (std::size_t i = 0; i < call_count; ++i) {
    if (calls[i] != i) __builtin_trap();
  }
}

}  // namespace

// The fake device library: the executable's definition comes first for the dynamic linker.
extern "C" int32_t dral_get_device(const char* name) {
  if (numbering == nullptr || call_count == kMaxCalls) __builtin_trap();
  for (std::size_t row = 0; row < kRowCount; ++row) {
    if (std::strcmp(name, kEndpoints[row].name) == 0) {
      calls[call_count++] = row;
      return numbering->ids[row];
    }
  }
  __builtin_trap();  // only the table's own names may be asked for
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Input input(data, size);
  const uint8_t flags = input.byte();
  look_up_and_check(input, (flags & 1) != 0);
  look_up_and_check(input, (flags & 2) != 0);
  return 0;
}
