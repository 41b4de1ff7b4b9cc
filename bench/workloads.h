// SPDX-License-Identifier: Apache-2.0
// What the benchmark and count_lookups look up: cases of a table, laid out in a batch in an order
// that no branch predictor can have learned, each name at an alignment of its own.
#ifndef VESKMAPPER_BENCH_WORKLOADS_H_
#define VESKMAPPER_BENCH_WORKLOADS_H_

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace workloads {

using Random = std::mt19937_64;

struct Case {
  std::string name;
  std::size_t row;  // the row the bound is told: the name's own, or the one it was made from
};

// A random name of length characters shaped like a table's: words of lower-case letters and
// digits joined by single '_', ending in "_rx" or "_tx", and none of names. Random letters alone
// would be turned away by their last byte, and would say nothing of a lookup's hash or
// comparison.
inline std::string endpoint_shaped(std::size_t length, const std::set<std::string>& names,
                                   Random& draw) {
  static constexpr char kWordBytes[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> byte(0, sizeof kWordBytes - 2);
  std::string name;
  do {
    name.clear();
    for (std::size_t i = 0; i + 3 < length; ++i) {
      // About one byte in six joins words: words of a few characters, as in table names.
      const bool joins = i > 0 && i + 4 < length && name.back() != '_' && byte(draw) < 6;
      name += joins ? '_' : kWordBytes[byte(draw)];
    }
    name += byte(draw) % 2 == 0 ? "_rx" : "_tx";
  } while (names.count(name) != 0);
  return name;
}

// Lookups of a batch, each name in a buffer of its own at a random offset: names of up to
// kRoom - 1 characters, the longest table name and a character more among them.
class Batch {
 public:
  explicit Batch(std::size_t size) : bytes_(size * kStride), names_(size), rows_(size) {}

  // Fills the batch with cases in turn, or else in fresh random orders one after another: a
  // lookup's branches on a name's length or content cannot be learned from an order.
  void fill(const std::vector<Case>& cases, bool in_turn, Random& draw) {
    std::vector<std::size_t> order(cases.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t at = 0; at < names_.size();) {
      if (!in_turn) std::shuffle(order.begin(), order.end(), draw);
      for (std::size_t i = 0; i < order.size() && at < names_.size(); ++i, ++at) {
        const Case& c = cases[order[i]];
        if (c.name.size() >= kRoom) std::abort();
        char* place = &bytes_[at * kStride + draw() % kOffsets];
        std::memcpy(place, c.name.c_str(), c.name.size() + 1);
        names_[at] = place;
        rows_[at] = c.row;
      }
    }
  }

  std::size_t size() const { return names_.size(); }
  const char* name(std::size_t i) const { return names_[i]; }
  std::size_t row(std::size_t i) const { return rows_[i]; }

 private:
  static constexpr std::size_t kOffsets = 64;
  static constexpr std::size_t kRoom = 96;
  static constexpr std::size_t kStride = kOffsets + kRoom;

  std::vector<char> bytes_;
  std::vector<const char*> names_;
  std::vector<std::size_t> rows_;
};

}  // namespace workloads

#endif  // VESKMAPPER_BENCH_WORKLOADS_H_
