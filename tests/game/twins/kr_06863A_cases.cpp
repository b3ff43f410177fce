// The flash: counts from the last frame down to 0, -1 and other negative
// counts that draw nothing, over a flat list with room, just full or full.
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/entries_cases.h"

TWIN_CASES(06863A, 200) {
  uint32_t rec = entries_cases::record(c, rng);
  emitter_cases::flat(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
  static constexpr int16_t COUNTS[] = {0, -1, int16_t(0x8000), 1, 11};
  int16_t n = rng.one_in(3) ? rng.pick(COUNTS) : int16_t(rng.range(0, 11));
  c.ram16(rec + FLASH_COUNT, uint16_t(n));
  c.ram32(rec + FLASH_X, c.d[0]);
  c.ram32(rec + FLASH_Y, c.d[1]);
  for (uint32_t f = 0; f < 12; f++) c.rom16(FLASH_FRAMES + 2 * f, uint16_t(rng.next()));
}
