// SPDX-License-Identifier: Apache-2.0
// A stand-in for the platform's audio device library, for hosts and tests where the real one is
// absent. It numbers the endpoints of libveskmapper's own table from 100 upwards, in table
// order, so that an edit of the table renumbers it too, and answers -1 for any other name.
#include <string.h>

#include "dral.h"
#include "endpoint_table.h"

namespace {

constexpr int32_t kFirstDeviceId = 100;
constexpr int32_t kUnknownDeviceId = -1;

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t dral_get_device(const char* name) {
  if (name == nullptr) return kUnknownDeviceId;
  int32_t id = kFirstDeviceId;
  for (const auto& row : vesk_mapper::vesk_mapper_table) {
    if (strcmp(name, row.dev_name) == 0) return id;
    ++id;
  }
  return kUnknownDeviceId;
}
