// Decimal numbers read from user text (settings.ini, the command line, the
// environment) with the forgiving rules of the C library's conversions but no
// undefined overflow.
#pragma once

#include <cstdint>

// Leading white space, an optional sign, digits up to the first other
// character; no digits give 0. Values beyond 32 bits saturate.
int32_t text_to_int(const char *s);

// The same, but reports through `end` where the number stopped (at `s` when
// there were no digits, as strtol does).
int32_t text_to_int(const char *s, const char **end);
