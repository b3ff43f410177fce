/*
 * Backs the CPU's memory callbacks with one byte array. Each callback first reports its access to
 * the observer, if one is set, then uses the peek and poke functions, which join or split values
 * high byte first. Direct calls to those functions bypass the observer.
 */
#include "tests/cpu/flat_memory.h"

#include <cstring>

#include "cpu/m68k.h"

namespace flat_memory {

uint8_t ram[kSize];
static Observer observer;

void clear() {
  std::memset(ram, 0, sizeof ram);
  observer = nullptr;
}

// Wrapping at the top of the 24-bit space keeps unaligned 68020 accesses
// at 0xFFFFFF inside the array.
static uint8_t &at(uint32_t a) { return ram[a & (kSize - 1)]; }

uint32_t peek8(uint32_t a) { return at(a); }
uint32_t peek16(uint32_t a) { return uint32_t(at(a)) << 8 | at(a + 1); }
// Each byte address wraps separately, so peek32(0xFFFFFE) takes its low word from addresses 0 and
// 1.
uint32_t peek32(uint32_t a) { return peek16(a) << 16 | peek16(a + 2); }
void poke8(uint32_t a, uint32_t v) { at(a) = uint8_t(v); }
void poke16(uint32_t a, uint32_t v) {
  at(a) = uint8_t(v >> 8);
  at(a + 1) = uint8_t(v);
}
void poke32(uint32_t a, uint32_t v) {
  poke16(a, v >> 16);
  poke16(a + 2, v);
}
void poke_words(uint32_t a, const uint16_t *words, unsigned count) {
  for (unsigned i = 0; i < count; i++) poke16(a + 2 * i, words[i]);
}

const m68k_memory_map *direct_pages() {
  static m68k_memory_map map;
  // Reads and writes share pointers into ram, so pokes show through the map at once; repeated
  // calls store the same values.
  for (uint32_t i = 0; i < kSize >> M68K_PAGE_SHIFT; i++) map.read[i] = map.write[i] = ram + (i << M68K_PAGE_SHIFT);
  return &map;
}

void set_observer(Observer fn) { observer = fn; }

// The observer gets the address unmasked; only at() wraps it.
static void observe(uint32_t a, int size, bool write) {
  if (observer) observer(a, size, write);
}

}  // namespace flat_memory

using namespace flat_memory;

uint32_t m68k_read_memory_8(uint32_t a) { observe(a, 1, false); return peek8(a); }
uint32_t m68k_read_memory_16(uint32_t a) { observe(a, 2, false); return peek16(a); }
uint32_t m68k_read_memory_32(uint32_t a) { observe(a, 4, false); return peek32(a); }
// During a write the observer still finds the old bytes in ram.
void m68k_write_memory_8(uint32_t a, uint32_t v) { observe(a, 1, true); poke8(a, v); }
void m68k_write_memory_16(uint32_t a, uint32_t v) { observe(a, 2, true); poke16(a, v); }
void m68k_write_memory_32(uint32_t a, uint32_t v) { observe(a, 4, true); poke32(a, v); }
