/* The operating-system name of a named shared-memory mapping.
 *
 * Written in plain C so that the program and the PC simulator's runtime, which
 * is built from generated C, compute the same name and always meet on the same
 * memory. The name carries the user id, so each user has their own memory and
 * no other account can open or pre-create it, and an optional suffix from the
 * environment variable LUMERA_SHM_SUFFIX (empty in normal use; every test sets
 * its own, so tests running side by side never share a mapping). */
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LUMERA_SHM_SUFFIX_VARIABLE "LUMERA_SHM_SUFFIX"
/* Longest name produced, the leading "/" included (the system allows 255). */
#define LUMERA_SHM_NAME_MAX 200

/* Appends `text` to `out` (of capacity `size`, holding `*used` characters),
 * with every character other than a letter, a digit, '_' or '-' written as
 * '_'. Returns 0, or -1 when it does not fit. */
static inline int lumera_shm_append(char *out, size_t size, size_t *used, const char *text)
{
    for (const char *p = text; *p; ++p) {
        const char c = *p;
        const int plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        if (*used + 1 >= size)
            return -1;
        out[(*used)++] = plain ? c : '_';
    }
    out[*used] = '\0';
    return 0;
}

/* Writes the name of the mapping `mapping_name` into `out`:
 * "/lumera.<uid>.<mapping name>" followed by ".<suffix>" when the suffix
 * variable is set and not empty. Returns 0, or -1 when `out` is too small or
 * the name would be longer than LUMERA_SHM_NAME_MAX; names are never cut, so
 * two mappings cannot end up with the same name. */
static inline int lumera_shm_posix_name(const char *mapping_name, char *out, size_t out_size)
{
    char head[64];
    size_t used = 0;
    const char *suffix = getenv(LUMERA_SHM_SUFFIX_VARIABLE);
    const size_t size = out_size < LUMERA_SHM_NAME_MAX + 1 ? out_size : LUMERA_SHM_NAME_MAX + 1;

    if (!out || size == 0 || !mapping_name)
        return -1;
    snprintf(head, sizeof head, "/lumera.%lu.", (unsigned long)getuid());
    if (strlen(head) + 1 > size)
        return -1;
    strcpy(out, head);
    used = strlen(head);
    if (lumera_shm_append(out, size, &used, mapping_name) != 0)
        return -1;
    if (suffix && *suffix) {
        if (used + 2 > size)
            return -1;
        out[used++] = '.';
        out[used] = '\0';
        if (lumera_shm_append(out, size, &used, suffix) != 0)
            return -1;
    }
    return 0;
}
