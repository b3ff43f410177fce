// The pause: the timer about running out; then the next point from the
// target player's x (both signs, odd ones, the worked figure 0x10000) and
// the difficulty, 0x1000 lower on the second cycle, and the flight's first
// frame toward it, never arrived at once; with the phase monitor's inputs.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(043544, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, true);
  o.beam = o.wings = false;
  const int32_t x = place(rng), y = place(rng);
  boss(c, rng, rec, x, y, phase_depth(rng, false), monitor_hp(rng), FLIGHT_ROUTINES, o);
  motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32});
  c.ram16(rec + BOSS_TIMER, timer(rng));
  static constexpr uint16_t CYCLES[] = {1, 2, 2, 0, 3, 0xFFFF};
  const uint16_t cycle = rng.pick(CYCLES);
  c.ram16(rec + BOSS_CYCLE, cycle);
  c.ram8(rec + BOSS_REQUESTS, uint8_t(rng.next() & 0x3F));

  // The target player's x: the figures, or anywhere; a point the body has
  // reached already is moved off on the other axis.
  const uint32_t player = arms_cases::written(c, rec + BOSS_TARGET, 4);
  static constexpr int32_t XS[] = {0x10000, -3, -1, 1, 0, 3, -0x10000};
  int32_t px = rng.one_in(3) ? rng.pick(XS) : int32_t(rng.one_in(4) ? rng.next() : uint32_t(2 * x + rng.range(-0x3000, 0x3000)));
  c.ram32(player + PLAYER_POS_X, uint32_t(px));
  int32_t tx = px >> 1;
  int32_t ty = int32_t(0x7000u - uint32_t(uint16_t(o.difficulty * 256u)) + (cycle == 2 ? 0x1000u : 0u));
  uint32_t dx = uint32_t(tx) - uint32_t(x) + 2048, dy = uint32_t(ty) - uint32_t(y) + 2048;
  if (dx <= 4096 && dy <= 4096) c.ram32(rec + OBJ_POS_Y, uint32_t(ty - 0x1000));
  monitor(c, rng, rec);
}
