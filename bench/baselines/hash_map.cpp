// SPDX-License-Identifier: Apache-2.0
#include <string_view>
#include <unordered_map>

#include "baselines.h"
#include "endpoint_table.h"

namespace {

// Answers name lookups from a hash map built on the first call and shared by later ones. Its keys
// are views of the table's own names, so the table must outlive it.
const std::unordered_map<std::string_view, int32_t>& rows() {
  static const auto* const map = [] {
    auto* built = new std::unordered_map<std::string_view, int32_t>;
    for (const auto& entry : vesk_mapper::vesk_mapper_table) {
      built->emplace(entry.dev_name, entry.vesk_id);  // first row wins, as in the table
    }
    // Never deleted, so it stays usable during static destruction.
    return built;
  }();
  return *map;
}

}  // namespace

int32_t hash_map_get_vesk_id(const char* dev_name, int32_t* vesk_id) noexcept {
  const auto found = rows().find(dev_name);
  if (found == rows().end()) return -1;
  if (vesk_id != nullptr) *vesk_id = found->second;
  return 0;
}
