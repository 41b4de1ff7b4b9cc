// SPDX-License-Identifier: Apache-2.0
// The endpoints this library knows, fixed at build time, under the rules of table_rules.h.
#ifndef VESKMAPPER_SRC_ENDPOINT_TABLE_H_
#define VESKMAPPER_SRC_ENDPOINT_TABLE_H_

#include <stddef.h>
#include <stdint.h>

#include "constexpr_helpers.h"

namespace vesk_mapper {

inline constexpr size_t kDevNameSize = 80;

// A fixed-width name, not a pointer, keeps the table free of relocations, in read-only data that
// every process shares. A row written without its ID gets kNoVeskId, which the rules refuse.
inline constexpr int32_t kNoVeskId = -1;
struct vesk_mapper_entry {
  char dev_name[kDevNameSize] = {};  // NUL-terminated, NUL-padded
  int32_t vesk_id = kNoVeskId;
};

// The lookup by device id walks the rows in this order and stops at the first match, so the
// order decides which row answers when device ids coincide, and how many calls it costs. The
// lookup by name finds its one row through the index, whatever the order.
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

// A type, not a reference, as a template argument: Android 8.0's clangs predate the fixes for
// reference template parameters.
struct ShippedTable {
  static constexpr const auto& rows = vesk_mapper_table;
};

static_assert(row_count<ShippedTable> == 21, "the table holds exactly 21 endpoints");

}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_ENDPOINT_TABLE_H_
