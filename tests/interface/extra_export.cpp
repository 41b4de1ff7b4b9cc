// SPDX-License-Identifier: Apache-2.0
// One export too many: the interface check must reject a library built with this.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t vesk_mapper_extra_export() noexcept {
  return 0;
}
