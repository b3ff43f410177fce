// The only way native routines touch 68k memory: big-endian values on the
// main CPU's 24-bit bus, one byte access at a time, high byte first. The
// handle is not used; they act on the machine the layer is attached to.
#pragma once

#include <cstdint>

#include "native/tvn_native.h"

uint8_t rd8(q7mem_t *board, uint32_t addr);
uint16_t rd16(q7mem_t *board, uint32_t addr);
uint32_t rd32(q7mem_t *board, uint32_t addr);
void wr8(q7mem_t *board, uint32_t addr, uint8_t value);
void wr16(q7mem_t *board, uint32_t addr, uint16_t value);
void wr32(q7mem_t *board, uint32_t addr, uint32_t value);

// Lets ns nanoseconds of EEPROM busy time pass; returns the time still busy
// (1 while a verified native run holds device effects back). The first
// argument is not used.
uint32_t q7_eeprom_advance(void *eeprom, uint32_t ns);

// Fills the one board handle and returns it.
q7mem_t *tvn_native_fm();
