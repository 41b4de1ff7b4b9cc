// SPDX-License-Identifier: Apache-2.0
// Preloaded into vesk-lookup, it stands for a libveskmapper.so of another build, whose table
// lacks one endpoint of the tool's: the lookup by name does not know hdmi_stereo_rx and asks the
// real library for every other name.
#include <dlfcn.h>
#include <string.h>

#include "vesk_mapper.h"

int32_t vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name,
                                              int32_t* vesk_id) VESK_MAPPER_NOEXCEPT {
  if (dev_name != nullptr && strcmp(dev_name, "hdmi_stereo_rx") == 0) return -1;
  using Lookup = int32_t (*)(const char*, int32_t*);
  // dlsym gives every symbol as an object pointer, a function too.
  const auto real =
      reinterpret_cast<Lookup>(  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
          dlsym(RTLD_NEXT, "vesk_mapper_get_vesk_id_from_dev_name"));
  return real != nullptr ? real(dev_name, vesk_id) : -1;
}
