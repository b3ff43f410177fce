// Aimed shot: players in play or not, shots cancelled or not; the
// projectile pool full or not in either search direction; any direction,
// difficulty and positions, the target point in work RAM.
#include "tests/game/twins/scripted.h"
#include "tests/game/twins/trig.h"

TWIN_CASES(074C7A, 250) {
  c.ram8(PLAYERS_IN_PLAY, rng.one_in(6) ? 0 : uint8_t(1 + rng.below(255)));
  c.ram8(ENEMY_SHOT_CANCEL, rng.one_in(6) ? uint8_t(1 + rng.below(255)) : 0);
  pools::allocation(c, rng, pools::PROJECTILE_POOL, SC_SHOT_TYPE);
  static constexpr uint16_t LEVELS[] = {0, 1, 7, 15, 0x7FFF, 0xFFFF};
  c.ram16(DIFFICULTY_LEVEL, rng.one_in(3) ? rng.pick(LEVELS) : uint16_t(rng.below(16)));
  c.a[0] = scripted::SCRATCH + 4 * rng.below(64);
  c.ram32(c.a[0], rng.next());
  c.ram32(c.a[0] + 4, rng.next());
  for (uint32_t i = 0; i < 3; i++) c.d[i] = rng.next();
  c.d[4] = rng.next();
  c.d[5] = rng.next();
  trig::table(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
