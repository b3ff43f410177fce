// Steering: every angle over a made-up sine table (words of any size now
// and then), speeds at the word's edges, velocities near the wanted one
// and far from it, of both signs.
#include "tests/game/twins/charge_gun.h"
#include "tests/game/twins/trig.h"

TWIN_CASES(0845F6, 300) {
  const uint32_t r = charge_gun::record(c, rng);
  trig::table(c, rng);
  static constexpr uint16_t SPEEDS[] = {0, 1, 256, 0x7FFF, 0x8000, 0xFFFF};
  c.d[2] = (rng.next() & 0xFFFF0000) | (rng.one_in(3) ? rng.pick(SPEEDS) : rng.below(0x800));
  c.d[6] = rng.next();
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y})
    c.ram32(r + off, rng.one_in(3) ? rng.next() : uint32_t(rng.range(-0x4000, 0x4000)));
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y}) c.ram32(r + off, rng.next());
}
