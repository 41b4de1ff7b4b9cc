// SPDX-License-Identifier: Apache-2.0
// Each input is an endpoint name. The answer must be the one the documented table gives it: a
// whole, case-sensitive match yields that row's ID and 0; anything else yields -1 and stores
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "documented_endpoints.h"
#include "vesk_mapper.h"

namespace {

constexpr std::size_t kReadBound = 80;

const documented::Endpoint* documented_row(const char* name) {
  for (const auto& endpoint : documented::kEndpoints) {
    if (std::strcmp(name, endpoint.name) == 0) return &endpoint;
  }
  return nullptr;
}

void check(const char* name, const documented::Endpoint* want) {
  int32_t vesk_id = documented::kUntouched;
  const int32_t status = vesk_mapper_get_vesk_id_from_dev_name(name, &vesk_id);
  const int32_t want_status = want != nullptr ? 0 : -1;
  const int32_t want_vesk_id = want != nullptr ? want->vesk_id : documented::kUntouched;
  if (status != want_status || vesk_id != want_vesk_id) __builtin_trap();
  if (vesk_mapper_get_vesk_id_from_dev_name(name, nullptr) != want_status) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // A buffer of exactly the input and its terminator, so that AddressSanitizer catches a read
  // past the terminator.
  std::vector<char> name(data, data + size);
  name.push_back('\0');
  check(name.data(), documented_row(name.data()));

  // With no terminator in its first 80 bytes, the lookup must fail without reading further:
  // hand it exactly those 80 bytes.
  if (size >= kReadBound && std::memchr(data, '\0', kReadBound) == nullptr) {
    const std::vector<char> unterminated(data, data + kReadBound);
    check(unterminated.data(), nullptr);
  }
  return 0;
}
