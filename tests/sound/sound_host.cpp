/*
 * Routes the m68k interpreter's global memory callbacks to en_cpu_bus, looking up the board again
 * on each access, so the board en_cpu_active returns must be current when the interpreter runs.
 * Separately, one RomSet supplies the two ROM pointers.
 */
#include "tests/sound/sound_host.h"

#include <cstdio>
#include <memory>

#include "board/q7.h"
#include "board/romset.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"

namespace {

struct RomSet {
  std::unique_ptr<q7_machine_t> m{new q7_machine_t()};
  sound_roms_t roms{};
  RomSet() {
    char err[256];
    if (tvn_romset_load(m.get(), TVN_TEST_ROMSET, err, sizeof err) != 0) {
      std::fprintf(stderr, "%s\n", err);
      return;
    }
    // Reached only after a successful load; the early return above leaves both pointers null.
    roms = {m->regions[5].data, m->regions[6].data};
  }
  ~RomSet() { tvn_romset_free(m.get()); }
};

}  // namespace

const sound_roms_t &test_sound_roms() {
  // Built once, so a failed load is not retried. The pointers lead into this machine's regions and
  // stay valid until static destruction.
  static RomSet set;
  return set.roms;
}

// Outside a sound CPU's slice nothing runs, so nothing is mapped.
uint32_t m68k_read_memory_8(uint32_t a) {
  en_board_t *b = en_cpu_active();
  return b ? en_cpu_bus.read8(b, a) : 0xFF;
}
uint32_t m68k_read_memory_16(uint32_t a) {
  en_board_t *b = en_cpu_active();
  return b ? en_cpu_bus.read16(b, a) : 0xFFFF;
}
uint32_t m68k_read_memory_32(uint32_t a) {
  en_board_t *b = en_cpu_active();
  return b ? en_cpu_bus.read32(b, a) : 0xFFFFFFFF;
}
void m68k_write_memory_8(uint32_t a, uint32_t v) {
  if (en_board_t *b = en_cpu_active()) en_cpu_bus.write8(b, a, v);
}
void m68k_write_memory_16(uint32_t a, uint32_t v) {
  if (en_board_t *b = en_cpu_active()) en_cpu_bus.write16(b, a, v);
}
void m68k_write_memory_32(uint32_t a, uint32_t v) {
  if (en_board_t *b = en_cpu_active()) en_cpu_bus.write32(b, a, v);
}
