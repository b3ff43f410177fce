// The flight: the body about its target point but never within 2048 of it
// on both axes (2049 off on one axis among them), under the approach it
// flies with; with the phase monitor's inputs.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0435AA, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, true);
  o.beam = o.wings = false;
  const int32_t x = place(rng), y = place(rng);
  boss(c, rng, rec, x, y, phase_depth(rng, false), monitor_hp(rng), FLIGHT_ROUTINES, o);
  motion(c, rng, rec, {BOSS_APPROACH_8});
  c.ram8(rec + BOSS_REQUESTS, uint8_t(rng.next() & 0x3F));
  // The differences target point minus position: one axis just outside
  // (2049, -2049) or further, the other anywhere about it (2048, -2048 on
  // the edge inside).
  static constexpr int32_t OUTSIDE[] = {2049, -2049, 2050, -2050, 0x1000, -0x8000};
  static constexpr int32_t ANY[] = {2048, -2048, 0, 2049, -2049, 1, -1};
  int32_t out = rng.one_in(2) ? rng.pick(OUTSIDE) : (rng.one_in(2) ? 1 : -1) * rng.range(2049, 0x40000);
  int32_t other = rng.one_in(2) ? rng.pick(ANY) : int32_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x8000, 0x8000)));
  int32_t d[2] = {out, other};
  if (rng.one_in(2)) std::swap(d[0], d[1]);
  c.ram32(rec + BOSS_TARGET_X, uint32_t(x) + uint32_t(d[0]));
  c.ram32(rec + BOSS_TARGET_Y, uint32_t(y) + uint32_t(d[1]));
  monitor(c, rng, rec);
}
