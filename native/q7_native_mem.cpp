// The byte path of native memory accesses: ROM writes dropped, RAM stored
// directly and journalled during a native call, everything else sent to the
// board's bus or, during a verified native run, recorded instead.
#include <cstdio>
#include <cstdlib>

#include "board/q7.h"
#include "native/q7_native.h"
#include "native/q7_native_state.h"

namespace tvn {

q7_machine_t *G = nullptr;
tvn_byte_list jbuf(4096);
int jactive = 0;
int jmmio = 0;
int suppress_mmio = 0;
tvn_byte_list nmmio(256);

void *checked_calloc(size_t count, size_t size) {
  void *p = std::calloc(count, size);
  if (!p) {
    std::fprintf(stderr, "native: out of memory (%zu x %zu bytes)\n", count, size);
    std::abort();
  }
  return p;
}

void tvn_byte_list::grow() {
  size_t want = cap ? cap * 2 : first_cap;
  void *p = std::realloc(items, want * sizeof *items);
  if (!p) {
    std::fprintf(stderr, "native: out of memory (%zu byte writes)\n", want);
    std::abort();
  }
  items = static_cast<tvn_byte_write_t *>(p);
  cap = want;
}

uint32_t bus_rd32(uint32_t addr) {
  uint32_t v = 0;
  for (uint32_t k = 0; k < 4; k++) v = v << 8 | q7_bus_rd8(G, addr + k);
  return v;
}

void journal_undo() {
  while (jbuf.n > 0) {
    const tvn_byte_write_t &e = jbuf.items[--jbuf.n];
    if (uint8_t *p = q7_ram_ptr(G, e.addr)) *p = e.value;
  }
}

}  // namespace tvn

using namespace tvn;

uint8_t tvn_nb_rd8(uint32_t addr) { return q7_bus_rd8(G, addr); }

uint16_t tvn_nb_rd16(uint32_t addr) {
  uint16_t hi = tvn_nb_rd8(addr);
  return uint16_t(hi << 8 | tvn_nb_rd8(addr + 1));
}

uint32_t tvn_nb_rd32(uint32_t addr) {
  uint32_t hi = tvn_nb_rd16(addr);
  return hi << 16 | tvn_nb_rd16(addr + 2);
}

void tvn_nb_wr8(uint32_t addr, uint8_t value) {
  if ((addr & 0xE00000) == 0) return;  // ROM area, its images included
  uint32_t a = addr & 0xFFFFFF;
  if (uint8_t *p = q7_ram_ptr(G, a)) {
    if (jactive) jbuf.push(a, *p);
    *p = value;
    return;
  }
  if (jactive) jmmio++;
  if (suppress_mmio)
    nmmio.push(a, value);
  else
    q7_bus_wr8(G, a, value);
}

// Each byte is classified on its own address, so one access may mix classes.
void tvn_nb_wr16(uint32_t addr, uint16_t value) {
  tvn_nb_wr8(addr, uint8_t(value >> 8));
  tvn_nb_wr8(addr + 1, uint8_t(value));
}

void tvn_nb_wr32(uint32_t addr, uint32_t value) {
  tvn_nb_wr16(addr, uint16_t(value >> 16));
  tvn_nb_wr16(addr + 2, uint16_t(value));
}

uint32_t tvn_nb_eeprom_advance(uint32_t ns) {
  if (suppress_mmio) return 1;
  return tvn_eeprom_advance(&G->eeprom, ns);
}
