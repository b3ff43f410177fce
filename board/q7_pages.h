// The main CPU's memory map for the interpreter's direct access: the pages
// of ROM, work RAM, palette and video RAM. Ports, control registers, shared
// RAM and unmapped addresses stay with the memory callbacks, which are the
// only ones to see writes observed, unmapped reads reported and the sound
// board's accesses.
#pragma once

#include "board/q7.h"
#include "cpu/m68k.h"

void q7_build_memory_map(q7_machine_t *m, m68k_memory_map *map);
