// A sub-part: each slot hidden or shown by its mask bit (slot numbers above
// 7 test the bit of their low three), a slot's y word of any sign, the
// layer-1 list empty to full.
#include "tests/game/twins/turret_cases.h"

TWIN_CASES(052400, 300) {
  uint32_t sub;
  turret_cases::owner(c, rng, sub);
  c.ram8(sub + TU_HOLD, uint8_t(rng.one_in(3) ? 0 : rng.next()));
  c.ram16(sub + TU_X, uint16_t(rng.next()));
  int16_t slot = int16_t(rng.range(-4, 15));
  c.d[1] = (rng.next() & 0xFFFF0000) | uint16_t(slot);
  for (int32_t i = -4; i < 16; i++) c.rom16(SP_Y_WORDS + uint32_t(2 * i), uint16_t(rng.range(-300, 300)));
  c.d[0] = rng.next();
  emitter_cases::offset(c, rng, 1);
  c.d[1] = (c.d[1] & 0xFFFF0000) | uint16_t(slot);
}
