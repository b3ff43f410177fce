/* The memories the self-test runs over and the steps it goes through, as
   the twins of the test routines (through selftest.inc) and their case
   generators see them: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_SELFTEST_H
#define TVN_TWIN_SELFTEST_H

#define WATCHDOG 0x004A0000
#define WORK_RAM 0x00400000
#define WORK_RAM_BYTES 0x20000
#define PALETTE_RAM 0x00440000
#define PALETTE_RAM_BYTES 0x8000
#define BOOT_STACK 0x0041FFFC

/* The steps of the word test and of the long test (A6 holds the step of the
   pattern last tried), and where the game goes on after them. */
#define WORD_TEST 0x0017FE
#define WORD_TEST_AAAA 0x001816
#define WORD_TEST_ZERO 0x001824
#define LONG_TEST 0x001836
#define PALETTE_TEST 0x0017D8
#define PALETTE_TEST_END 0x0017F6
#define RAM_FAILED 0x0018B2
#define PALETTE_FAILED 0x0018DA
#define CHECKSUM_FAILED 0x0018EC

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace selftest {

// The failure report at addr ends the case: the twin goes on there.
inline void report_ends_case(TwinCase &c, uint32_t addr) {
  c.rom16(addr, 0x4EF9);  // jmp TW_RETURN
  c.rom32(addr + 2, TW_RETURN);
}

// The SR of a step entered after the one before it passed (Z set) or failed.
inline uint16_t sr_after_step(TwinRng &rng, bool passed) {
  return uint16_t(0x2000 | rng.below(8) << 8 | (rng.below(32) & ~4u) | (passed ? 4 : 0));
}

// An area for a pattern test of `unit` bytes a unit: work RAM below the
// stack (or its image 128 KB higher), palette RAM or video RAM; mostly a
// few units, now and then the whole palette, now and then with bytes over
// the last unit that the test leaves alone.
struct Area {
  uint32_t start, bytes;
};
inline Area test_area(TwinRng &rng, uint32_t unit) {
  static constexpr Area MEMORIES[] = {{WORK_RAM, TW_STACK - 256 - WORK_RAM},
                                      {WORK_RAM + WORK_RAM_BYTES, TW_STACK - 256 - WORK_RAM},
                                      {PALETTE_RAM, PALETTE_RAM_BYTES},
                                      {0x600000, 0x40000}};
  if (rng.one_in(12)) return {PALETTE_RAM, PALETTE_RAM_BYTES};
  Area m = rng.pick(MEMORIES);
  uint32_t units = rng.one_in(8) ? 1 : uint32_t(rng.range(2, 2048));
  uint32_t start = m.start + unit * rng.below(m.bytes / unit - units + 1);
  return {start, units * unit + (rng.one_in(4) ? rng.below(unit) : 0)};
}

// The registers of a pattern test over the area, going on at TW_RETURN.
inline void enter_test(TwinCase &c, const Area &area) {
  c.a[2] = area.start;
  c.d[0] = area.bytes;
  c.a[1] = TW_RETURN;
}

}  // namespace selftest

#endif
#endif
