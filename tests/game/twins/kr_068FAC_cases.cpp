// The burst: every count (the two lowest random bits), all headings and
// the random bits' spread of direction and speed at their ends, over a
// sine table of any words now and then.
#include "tests/game/twins/entries_cases.h"
#include "tests/game/twins/trig.h"

TWIN_CASES(068FAC, 256) {
  uint32_t rec = entries_cases::record(c, rng);
  trig::table(c, rng);
  static constexpr uint32_t RANDOM[] = {0, 0xFFFFFFFF, 3, 0x000000F8, 0x00003FE0, 0x0000C300, 0x80000000};
  c.ram32(RNG_STATE, rng.one_in(4) ? rng.pick(RANDOM) : rng.next());
  c.ram8(rec + OBJ_SPAWN_HEADING, uint8_t(rng.one_in(4) ? rng.pick((const uint8_t[]){0, 8, 0xF0, 0xFF}) : rng.next()));
  c.ram32(rec + OBJ_POS_X, rng.next());
  c.ram32(rec + OBJ_POS_Y, rng.next());
}
