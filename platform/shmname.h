/* The operating-system name of a named shared-memory mapping.
 *
 * Written in plain C so that the program and the PC simulator's runtime, which
 * is built from generated C, compute the same name and always meet on the same
 * memory. The name carries the user id, so each user has their own memory and
 * no other account can open or pre-create it, and an optional suffix from the
 * environment variable LUMERA_SHM_SUFFIX (empty in normal use; every test sets
 * its own, so tests running side by side never share a mapping).
 *
 * A mapping that belongs to one desktop session rather than to the user (the
 * single-instance segment: a second start hands its file only to the program
 * on the same screen) also carries the session's display, so that two
 * sessions of one user, on two displays, never meet. */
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

/* Appends "." and `part` (as lumera_shm_append writes it); nothing for an
 * empty or missing part. Returns 0, or -1 when it does not fit. */
static inline int lumera_shm_append_part(char *out, size_t size, size_t *used, const char *part)
{
    if (!part || !*part)
        return 0;
    if (*used + 2 > size)
        return -1;
    out[(*used)++] = '.';
    out[*used] = '\0';
    return lumera_shm_append(out, size, used, part);
}

/* Writes "/lumera.<uid>.<mapping name>", then ".<qualifier>" when the
 * qualifier is not empty, then ".<suffix>" when the suffix variable is set and
 * not empty. Returns 0, or -1 when `out` is too small or the name would be
 * longer than LUMERA_SHM_NAME_MAX; names are never cut, so two mappings cannot
 * end up with the same name. */
static inline int lumera_shm_qualified_name(const char *mapping_name, const char *qualifier, char *out,
                                            size_t out_size)
{
    char head[64];
    size_t used = 0;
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
    if (lumera_shm_append_part(out, size, &used, qualifier) != 0)
        return -1;
    return lumera_shm_append_part(out, size, &used, getenv(LUMERA_SHM_SUFFIX_VARIABLE));
}

/* Writes the name of the mapping `mapping_name` into `out`:
 * "/lumera.<uid>.<mapping name>" followed by ".<suffix>" when the suffix
 * variable is set and not empty. Returns 0, or -1 when `out` is too small or
 * the name would be longer than LUMERA_SHM_NAME_MAX. */
static inline int lumera_shm_posix_name(const char *mapping_name, char *out, size_t out_size)
{
    return lumera_shm_qualified_name(mapping_name, NULL, out, out_size);
}

/* Writes the display of the desktop session this process runs in into `out`:
 * $WAYLAND_DISPLAY, else $DISPLAY, where an X display's screen number is left
 * out (":0.0" and ":0" are one display, and so are "host:10.1" and
 * "host:10": the screens of one display belong to one session). Empty when
 * neither is set. Returns 0, or -1 when it does not fit. */
static inline int lumera_shm_session_display(char *out, size_t size)
{
    const char *display = getenv("WAYLAND_DISPLAY");
    size_t length = 0;
    int x_display = 0;

    if (!out || size == 0)
        return -1;
    if (!display || !*display) {
        display = getenv("DISPLAY");
        x_display = 1;
    }
    if (!display)
        display = "";
    length = strlen(display);
    if (x_display) {
        const char *colon = strrchr(display, ':');
        const char *dot = colon ? strchr(colon, '.') : NULL;
        if (dot && dot[1]) {
            const char *p = dot + 1;
            while (*p >= '0' && *p <= '9')
                ++p;
            if (!*p)
                length = (size_t)(dot - display);
        }
    }
    if (length + 1 > size)
        return -1;
    memcpy(out, display, length);
    out[length] = '\0';
    return 0;
}

/* Writes the name of a mapping that belongs to the desktop session:
 * "/lumera.<uid>.<mapping name>.<display>" followed by ".<suffix>" as above,
 * the display as lumera_shm_session_display gives it ("/lumera.<uid>.<mapping
 * name>" alone, plus the suffix, in a process without a display). Returns 0,
 * or -1 when the name cannot be formed. */
static inline int lumera_shm_session_posix_name(const char *mapping_name, char *out, size_t out_size)
{
    char display[LUMERA_SHM_NAME_MAX + 1];
    if (lumera_shm_session_display(display, sizeof display) != 0)
        return -1;
    return lumera_shm_qualified_name(mapping_name, display, out, out_size);
}
