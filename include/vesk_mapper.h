/*
 * libveskmapper: translates an audio endpoint into its vesk ID.
 *
 * The library knows 21 endpoints, fixed at build time. Both calls are reentrant: they may be called
 * from any thread at any time after the library is loaded, keep nothing between calls, allocate
 * nothing, log nothing and never set errno.
 */
#ifndef VESK_MAPPER_H
#define VESK_MAPPER_H

#include <stdint.h>

#if defined(__GNUC__)
#define VESK_MAPPER_API __attribute__((visibility("default")))
#else
#define VESK_MAPPER_API
#endif

/* Lets C++ callers and the library itself see that nothing is thrown. */
#if defined(__cplusplus)
#define VESK_MAPPER_NOEXCEPT noexcept
#else
#define VESK_MAPPER_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Looks up an endpoint by its name, e.g. "bt_sco_rx". The name must match a table name whole,
 * byte for byte and case-sensitively.
 *
 * Returns 0 when the name is known and stores its vesk ID through vesk_id, unless vesk_id is
 * NULL. Returns -1 when it is not, and stores nothing. At most the first 80 bytes of dev_name are
 * read, and only during the call. A NULL dev_name is answered -1.
 */
VESK_MAPPER_API int32_t
vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name, int32_t* vesk_id) VESK_MAPPER_NOEXCEPT;

/*
 * Looks up an endpoint by its device id in the audio device library's numbering.
 *
 * Asks dral_get_device() for the device id of each known endpoint name in table order, afresh on
 * every call, and stops at the first that equals dev_id: a match in row k makes k + 1 calls, a
 * miss makes 21. Returns 0 on a match and stores that endpoint's vesk ID through vesk_id, unless
 * vesk_id is NULL. Returns -1 when no endpoint has dev_id, and stores nothing. It is as safe to
 * call from several threads as dral_get_device() is.
 */
VESK_MAPPER_API int32_t vesk_mapper_get_vesk_id_from_dev_id(int32_t dev_id,
                                                            int32_t* vesk_id) VESK_MAPPER_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* VESK_MAPPER_H */
