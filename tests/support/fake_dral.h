// SPDX-License-Identifier: Apache-2.0
// A test double for the audio device library's dral_get_device().
//
// A FakeDral answers the calls made on the thread that created it, for as long as it lives, so
// that every test, and every thread of a concurrent test, programs its own numbering and sees
// only its own calls.
#ifndef VESKMAPPER_TESTS_SUPPORT_FAKE_DRAL_H_
#define VESKMAPPER_TESTS_SUPPORT_FAKE_DRAL_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FakeDral {
 public:
  static constexpr int32_t kDefaultUnknownId = -1;

  // Names that are not set are answered unknown_id.
  explicit FakeDral(int32_t unknown_id = kDefaultUnknownId);
  ~FakeDral();
  FakeDral(const FakeDral&) = delete;
  FakeDral& operator=(const FakeDral&) = delete;
  FakeDral(FakeDral&&) = delete;
  FakeDral& operator=(FakeDral&&) = delete;

  // Gives each documented endpoint first + its row number.
  void number_rows_from(int32_t first);
  void set(const std::string& name, int32_t dev_id) { ids_[name] = dev_id; }
  void forget(const std::string& name) { ids_.erase(name); }

  // The names asked for since the last clear, in call order.
  const std::vector<std::string>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }

  int32_t answer(const char* name);

 private:
  std::map<std::string, int32_t> ids_;
  int32_t unknown_id_;
  std::vector<std::string> calls_;
  FakeDral* previous_;
};

#endif  // VESKMAPPER_TESTS_SUPPORT_FAKE_DRAL_H_
