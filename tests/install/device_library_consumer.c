/* SPDX-License-Identifier: Apache-2.0 */
/* A caller of an installed libveskmapper that was built against the device library in
 * device_library/: device ids are that library's. */
#include <stdio.h>

#include "vesk_mapper.h"

struct dev_id_case {
  int32_t dev_id;
  int32_t status;
  int32_t vesk_id;
};

static const struct dev_id_case cases[] = {
    {3, 0, 22},    /* bt_sco_rx */
    {9, 0, 7},     /* handset_rx */
    {40, 0, 26},   /* anc_headset_stereo_rx */
    {-7, 0, 4},    /* its value for unknown names: the first row it does not know, handset_tx */
    {100, -1, -1}, /* the stand-in's id of handset_rx means nothing here */
};

int main(void) {
  int failures = 0;
  size_t i;
  int32_t vesk_id = -1;
  if (vesk_mapper_get_vesk_id_from_dev_name("bt_sco_rx", &vesk_id) != 0 || vesk_id != 22) {
    fprintf(stderr, "bt_sco_rx: got %d\n", (int)vesk_id);
    ++failures;
  }
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    int32_t status;
    vesk_id = -1;
    status = vesk_mapper_get_vesk_id_from_dev_id(cases[i].dev_id, &vesk_id);
    if (status != cases[i].status || vesk_id != cases[i].vesk_id) {
      fprintf(stderr, "device %d: got %d, %d\n", (int)cases[i].dev_id, (int)status, (int)vesk_id);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
