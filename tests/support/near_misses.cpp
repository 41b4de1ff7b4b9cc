// SPDX-License-Identifier: Apache-2.0
#include "near_misses.h"

#include <cctype>

// Builds lookup keys by cutting, altering or extending given names, and turns a name into a label
// for a test; the lists may hold repeats.
std::vector<std::string> near_misses_of(const std::string& name) {
  std::vector<std::string> near;
  for (std::size_t i = 0; i < name.size(); ++i) {
    near.push_back(name.substr(0, i));
    if (std::isalpha(static_cast<unsigned char>(name[i])) != 0) {
      std::string toggled = name;
      toggled[i] = static_cast<char>(toggled[i] ^ 0x20);
      near.push_back(toggled);
    }
    for (const char other : {'_', 'a', 'x', '\x01', '\x80', '\xff'}) {
      // Writing the same byte back would give name itself, which is no near miss.
      if (other == name[i]) continue;
      std::string changed = name;
      changed[i] = other;
      near.push_back(changed);
    }
  }
  for (const char appended : {'x', '_', ' ', '\x80'}) near.push_back(name + appended);
  return near;
}

std::string readable(const std::string& name) {
  std::string shown;
  for (const char c : name) {
    // Different names can come out alike: "a-b" and "a_b" both give "a_b".
    shown += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return shown.empty() ? "empty" : shown;
}

std::vector<std::string> prefixes_of(const std::vector<std::string>& names, bool with_names) {
  std::vector<std::string> texts = {"", "a"};
  for (const std::string& name : names) {
    // For "b_tx" the lengths run from 1 to 3, or to 4 where with_names is set; an empty name adds
    // nothing.
    for (std::size_t length = 1; length < name.size() + (with_names ? 1 : 0); ++length) {
      texts.push_back(name.substr(0, length));
    }
  }
  return texts;
}
