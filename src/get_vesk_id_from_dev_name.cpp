#include <cstring>

#include "endpoint_table.h"
#include "vesk_mapper.h"

using vesk_mapper::kDevNameSize;
using vesk_mapper::kFound;
using vesk_mapper::kNotFound;
using vesk_mapper::vesk_mapper_table;

extern "C" int32_t vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name,
                                                         int32_t* vesk_id) noexcept {
  if (dev_name == nullptr) return kNotFound;
  // No table name fills its field, so a name with no NUL in its first kDevNameSize bytes is
  // unknown: the caller's memory beyond them is never read.
  const std::size_t length = strnlen(dev_name, kDevNameSize);
  if (length == kDevNameSize) return kNotFound;
  for (const auto& entry : vesk_mapper_table) {
    if (std::memcmp(dev_name, entry.dev_name, length + 1) == 0) {
      if (vesk_id != nullptr) *vesk_id = entry.vesk_id;
      return kFound;
    }
  }
  return kNotFound;
}
