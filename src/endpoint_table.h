// SPDX-License-Identifier: Apache-2.0
// The endpoints this library knows, fixed at build time.
#ifndef VESKMAPPER_SRC_ENDPOINT_TABLE_H_
#define VESKMAPPER_SRC_ENDPOINT_TABLE_H_

#include <cstddef>
#include <cstdint>

namespace vesk_mapper {

inline constexpr std::size_t kDevNameSize = 80;

// A fixed-width name rather than a pointer keeps the table free of relocations: it lives in
// read-only data that every process mapping the library shares.
struct vesk_mapper_entry {
  char dev_name[kDevNameSize];  // NUL-terminated, NUL-padded
  int32_t vesk_id;
};

// Both lookups walk the rows in this order and stop at the first match, so the order decides
// which row answers when device ids coincide, and how many comparisons or calls a lookup costs.
inline constexpr vesk_mapper_entry vesk_mapper_table[] = {
    /*  0 */ {"handset_rx", 7},
    /*  1 */ {"handset_tx", 4},
    /*  2 */ {"speaker_stereo_rx", 15},
    /*  3 */ {"speaker_mono_tx", 11},
    /*  4 */ {"headset_stereo_rx", 10},
    /*  5 */ {"headset_mono_tx", 8},
    /*  6 */ {"fmradio_handset_rx", 255},
    /*  7 */ {"fmradio_headset_rx", 255},
    /*  8 */ {"fmradio_speaker_rx", 255},
    /*  9 */ {"handset_dual_mic_endfire_tx", 6},
    /* 10 */ {"speaker_dual_mic_endfire_tx", 13},
    /* 11 */ {"handset_dual_mic_broadside_tx", 5},
    /* 12 */ {"speaker_dual_mic_broadside_tx", 12},
    /* 13 */ {"tty_headset_mono_rx", 17},
    /* 14 */ {"tty_headset_mono_tx", 16},
    /* 15 */ {"bt_sco_rx", 22},
    /* 16 */ {"bt_sco_tx", 21},
    /* 17 */ {"headset_stereo_speaker_stereo_rx", 10},
    /* 18 */ {"fmradio_stereo_tx", 255},
    /* 19 */ {"hdmi_stereo_rx", 18},
    /* 20 */ {"anc_headset_stereo_rx", 26},
};

inline constexpr std::size_t kRowCount = sizeof vesk_mapper_table / sizeof vesk_mapper_table[0];

inline constexpr int32_t kFound = 0;
inline constexpr int32_t kNotFound = -1;

namespace table_checks {

constexpr bool is_terminated(const vesk_mapper_entry& entry) {
  return entry.dev_name[kDevNameSize - 1] == '\0';
}

constexpr bool is_prefix(const char* prefix, const char* name) {
  for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
    if (prefix[i] != name[i]) return false;
  }
  return true;
}

constexpr bool all_terminated_and_non_empty() {
  for (const auto& entry : vesk_mapper_table) {
    if (!is_terminated(entry) || entry.dev_name[0] == '\0') return false;
  }
  return true;
}

// A name equal to or a prefix of another would make whole-name matching ambiguous to read and
// would let a length-bounded comparison confuse the two.
constexpr bool no_name_is_prefix_of_another() {
  for (std::size_t i = 0; i < kRowCount; ++i) {
    for (std::size_t j = 0; j < kRowCount; ++j) {
      if (i != j && is_prefix(vesk_mapper_table[i].dev_name, vesk_mapper_table[j].dev_name)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace table_checks

static_assert(kRowCount == 21, "the table holds exactly 21 endpoints");
static_assert(table_checks::all_terminated_and_non_empty(),
              "every name is non-empty and NUL-terminated inside its field");
static_assert(table_checks::no_name_is_prefix_of_another(),
              "names are unique and none is a prefix of another");

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_ENDPOINT_TABLE_H_
