// Loads the fourteen ROM images of a zip, found by CRC-32, into the seven ROM
// regions of the board record.
#pragma once

#include <cstddef>

struct q7_machine_t;

// 0, or -1 with a one-line message in err (when err is non-null and
// err_size non-zero); after a failure no region stays allocated.
int tvn_romset_load(q7_machine_t *m, const char *zip_path, char *err, size_t err_size);
// Frees the regions and clears their slots; safe on empty slots.
void tvn_romset_free(q7_machine_t *m);
