/* SPDX-License-Identifier: Apache-2.0 */
/* Compiled as C and as C++ in every standard the header supports, with every warning an error. */
#include "vesk_mapper.h"

int32_t (*by_name)(const char*, int32_t*) = vesk_mapper_get_vesk_id_from_dev_name;
int32_t (*by_dev_id)(int32_t, int32_t*) = vesk_mapper_get_vesk_id_from_dev_id;
