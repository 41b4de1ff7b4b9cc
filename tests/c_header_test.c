/* SPDX-License-Identifier: Apache-2.0 */
/* The public header compiles as strict C99 with every warning on, and a C caller links to the
 * library and gets its answers (device ids in the stand-in device library's numbering). */
#include <stddef.h>
#include <stdio.h>

#include "vesk_mapper.h"

#define UNTOUCHED (-12345)

struct name_case {
  const char* dev_name;
  int32_t status;
  int32_t vesk_id;
};

struct dev_id_case {
  int32_t dev_id;
  int32_t status;
  int32_t vesk_id;
};

static const struct name_case name_cases[] = {
    {"bt_sco_rx", 0, 22},
    {"anc_headset_stereo_rx", 0, 26},
    {"bt_sco_rz", -1, UNTOUCHED},
};

static const struct dev_id_case dev_id_cases[] = {
    {100, 0, 7},
    {120, 0, 26},
    {99, -1, UNTOUCHED},
};

static int mismatch(int32_t status, int32_t vesk_id, int32_t want_status, int32_t want_vesk_id) {
  return status != want_status || vesk_id != want_vesk_id;
}

int main(void) {
  int failures = 0;
  for (size_t i = 0; i < sizeof name_cases / sizeof name_cases[0]; ++i) {
    const struct name_case* c = &name_cases[i];
    int32_t vesk_id = UNTOUCHED;
    const int32_t status = vesk_mapper_get_vesk_id_from_dev_name(c->dev_name, &vesk_id);
    if (mismatch(status, vesk_id, c->status, c->vesk_id)) {
      fprintf(stderr, "%s: got %d, %d\n", c->dev_name, (int)status, (int)vesk_id);
      ++failures;
    }
  }
  for (size_t i = 0; i < sizeof dev_id_cases / sizeof dev_id_cases[0]; ++i) {
    const struct dev_id_case* c = &dev_id_cases[i];
    int32_t vesk_id = UNTOUCHED;
    const int32_t status = vesk_mapper_get_vesk_id_from_dev_id(c->dev_id, &vesk_id);
    if (mismatch(status, vesk_id, c->status, c->vesk_id)) {
      fprintf(stderr, "device %d: got %d, %d\n", (int)c->dev_id, (int)status, (int)vesk_id);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
