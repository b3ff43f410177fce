// 16 MB of flat big-endian memory behind the interpreter's six memory
// callbacks, shared by the CPU test programs.
#pragma once

#include <cstdint>

#include "cpu/m68k.h"

namespace flat_memory {

inline constexpr uint32_t kSize = 1u << 24;

// The memory itself, in 68k byte order.
extern uint8_t ram[kSize];

// Clears the whole memory and removes the observer.
void clear();

uint32_t peek8(uint32_t a);
uint32_t peek16(uint32_t a);
uint32_t peek32(uint32_t a);
void poke8(uint32_t a, uint32_t v);
void poke16(uint32_t a, uint32_t v);
void poke32(uint32_t a, uint32_t v);
// Copies big-endian words to memory from address a on.
void poke_words(uint32_t a, const uint16_t *words, unsigned count);

// The whole memory as the interpreter's direct pages, for
// m68k_set_memory_map: instructions then reach it without the callbacks
// (and the observer) but across a page end.
const m68k_memory_map *direct_pages();

// Called on every access of the CPU, before it is done, so a test can act
// from inside a memory callback. size is 1, 2 or 4.
using Observer = void (*)(uint32_t address, int size, bool write);
void set_observer(Observer fn);

}  // namespace flat_memory
