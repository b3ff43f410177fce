/*
 * Forwards bus accesses and EEPROM time to the tvn_nb_ functions without the handle, whose slots 2
 * and 6 point at static dummy buffers.
 */
#include "native/q7mem_shim.h"

#include "native/q7_native.h"

namespace {

uint8_t dummy_dpram[2048];
uint8_t dummy_eep[160];
q7mem_t fm;

}  // namespace

q7mem_t *tvn_native_fm() {
  // Repeated calls store the same addresses, so handles already given out stay valid.
  fm.slot[2] = dummy_dpram;
  fm.slot[6] = dummy_eep;
  return &fm;
}

uint8_t rd8(q7mem_t *, uint32_t addr) { return tvn_nb_rd8(addr); }
uint16_t rd16(q7mem_t *, uint32_t addr) { return tvn_nb_rd16(addr); }
uint32_t rd32(q7mem_t *, uint32_t addr) { return tvn_nb_rd32(addr); }
void wr8(q7mem_t *, uint32_t addr, uint8_t value) { tvn_nb_wr8(addr, value); }
void wr16(q7mem_t *, uint32_t addr, uint16_t value) { tvn_nb_wr16(addr, value); }
void wr32(q7mem_t *, uint32_t addr, uint32_t value) { tvn_nb_wr32(addr, value); }
uint32_t q7_eeprom_advance(void *, uint32_t ns) { return tvn_nb_eeprom_advance(ns); }
