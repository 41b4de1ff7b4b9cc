/* SPDX-License-Identifier: Apache-2.0 */
/* A numbering unlike the stand-in's: it knows three endpoints and answers -7 for every other
 * name. Built with DRAL_RENUMBERS, every answer moves by 1000 at each call. */
#include "dral.h"

#include <string.h>

int32_t dral_get_device(const char* name) {
#ifdef DRAL_RENUMBERS
  static int32_t renumbered = 0;
  renumbered += 1000;
#else
  const int32_t renumbered = 0;
#endif
  static const struct {
    const char* name;
    int32_t id;
  } known[] = {{"bt_sco_rx", 3}, {"handset_rx", 9}, {"anc_headset_stereo_rx", 40}};
  size_t i;
  for (i = 0; i < sizeof known / sizeof known[0]; ++i) {
    if (strcmp(name, known[i].name) == 0) return known[i].id + renumbered;
  }
  return -7 + renumbered;
}
