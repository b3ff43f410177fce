// Charge start: shots allowed or refused by either test; one to four
// entries (now and then many more); the hum's entry of each kind the
// request carries, the gate open or shut, muted, above the highest code.
#include "tests/game/twins/charge_gun.h"

TWIN_CASES(083012, 300) {
  const uint32_t g = charge_gun::record(c, rng);
  charge_gun::shots(c, rng);
  charge_gun::play_sound(c, rng, CG_SOUND, false);
  const uint16_t entries = uint16_t(rng.one_in(8) ? rng.below(40) : rng.below(4));
  c.d[7] = (c.d[7] & 0xFFFF0000) | entries;
  c.a[3] = g + CG_TABLE;
  c.ram8(g + CG_OFF, uint8_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
