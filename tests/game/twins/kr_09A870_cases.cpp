// The hatch: closed (at its lines 59/60 and -47/-48, locked on by either
// player or not), opening at every step that spawns (0 and 256, either
// side) and near the end (504, 511, 512), spent; struck or not; the tail
// of the enemy pool full or not; drawn above the line -183 or below it.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09A870, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = drawn(c, rng, line(rng, {-183, -184, 0}), 3, rng.one_in(3));
  static constexpr uint16_t TIMERS[] = {0xFFFF, 0xFFFF, 0xFFFE, 0xFFFE, 0, 0, 8, 248, 256, 256, 264, 504, 511, 512};
  static constexpr uint16_t CLOSED[] = {0xFFFF, 0x8000, 0xFFFD};
  uint16_t t = rng.pick(TIMERS);
  if (rng.one_in(4)) t = rng.one_in(3) ? rng.pick(CLOSED) : uint16_t(rng.below(513));
  c.ram16(rec + ZL_TIMER, t);
  c.ram16(rec + OBJ_SCREEN_Y, uint16_t(line(rng, {59, 60, -47, -48, 288})));
  if (rng.one_in(3)) {
    c.ram8(rec + LOCK_AREA, 0);
    c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);
  } else if (rng.one_in(3)) {
    c.ram8(rec + LOCK_AREA + (rng.one_in(2) ? LOCK_MASK_2 : 0), 0);
  }
  c.ram8(rec + ZL_VARIANT, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 4; i++) c.rom8(ZL_SPAWN_RIGHT + i, uint8_t(rng.next()));
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  c.ram16(rec + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  pools::handler(c, rng, pools::ENEMY_POOL, ZL_HATCH_ENEMY);
}
