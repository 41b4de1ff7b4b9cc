// SPDX-License-Identifier: Apache-2.0
// Names that are not in a table but come as close as a name can.
#ifndef VESKMAPPER_TESTS_SUPPORT_NEAR_MISSES_H_
#define VESKMAPPER_TESTS_SUPPORT_NEAR_MISSES_H_

#include <cstddef>
#include <string>
#include <vector>

// Every variant of name that differs from it in one place: each letter with its case toggled,
// each byte changed, each proper prefix, and name with a character appended.
std::vector<std::string> near_misses_of(const std::string& name);

// "", "a", and every prefix of each name: the whole names too where with_names is set.
std::vector<std::string> prefixes_of(const std::vector<std::string>& names, bool with_names);

// A test name made of name's letters, digits and underscores.
std::string readable(const std::string& name);

#endif  // VESKMAPPER_TESTS_SUPPORT_NEAR_MISSES_H_
