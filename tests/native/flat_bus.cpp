// The memory access functions of native code on the CPU tests' flat memory,
// so that a helper and the interpreter work on the same bytes.
#include "native/q7mem_shim.h"
#include "tests/cpu/flat_memory.h"

uint8_t rd8(q7mem_t *, uint32_t addr) { return uint8_t(flat_memory::peek8(addr)); }
uint16_t rd16(q7mem_t *, uint32_t addr) { return uint16_t(flat_memory::peek16(addr)); }
uint32_t rd32(q7mem_t *, uint32_t addr) { return flat_memory::peek32(addr); }
void wr8(q7mem_t *, uint32_t addr, uint8_t value) { flat_memory::poke8(addr, value); }
void wr16(q7mem_t *, uint32_t addr, uint16_t value) { flat_memory::poke16(addr, value); }
void wr32(q7mem_t *, uint32_t addr, uint32_t value) { flat_memory::poke32(addr, value); }
