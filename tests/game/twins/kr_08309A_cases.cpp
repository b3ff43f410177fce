// Shot enemy: the charge off; any muzzle; the third word 0 (the muzzle's
// parameter kept) or not; the pool full or not in either search direction.
#include "tests/game/twins/charge_gun.h"

TWIN_CASES(08309A, 300) {
  const uint32_t g = charge_gun::record(c, rng);
  c.ram8(g + CG_OFF, rng.one_in(8) ? uint8_t(rng.range(1, 255)) : 0);
  charge_gun::muzzles(c, rng);
  c.d[6] = (c.d[6] & 0xFFFF0000) | rng.below(4);
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y, OBJ_POS_Z}) c.ram32(g + off, rng.next());
  c.a[2] = 0x40A000 + 2 * rng.below(0x800);
  for (uint32_t i = 0; i < 4; i++) c.ram16(c.a[2] + 2 * i, uint16_t(rng.next()));
  if (rng.one_in(3)) c.ram16(c.a[2] + 4, 0);
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, CG_SHOT_TYPE);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
