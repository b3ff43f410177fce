// The climb to y 18431 (18432 among them) under every movement mode; above
// it the rise's first step in the same frame, from its start, from any
// depth or close to its end.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(04334C, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.difficulty = difficulty(rng, true);
  o.beam = false;
  Routines r = BODY_ROUTINES;
  r.erase(std::find(r.begin(), r.end(), uint32_t(ANIM_SPRITES)));
  const bool rises = rng.one_in(2);
  static constexpr int32_t ABOVE[] = {18432, 18433, 0x7FFFFFFF};
  static constexpr int32_t BELOW[] = {18431, 18430, 0, int32_t(0x80000000)};
  int32_t y = rises ? (rng.one_in(3) ? rng.pick(ABOVE) : rng.range(18432, 0x100000))
                    : (rng.one_in(3) ? rng.pick(BELOW) : rng.range(-0x100000, 18431));
  uint32_t z, vz = uint32_t(rng.range(-0x200, 0x400));
  if (rises) rising(rng, z, vz);
  else z = rng.one_in(2) ? 0x8000 : depth(rng);
  const uint32_t z0 = z, vz0 = vz;
  if (rises) {
    z = rise(z, vz);
    if (int32_t(z) <= 8192) z = 8192;
  }
  boss(c, rng, rec, place(rng), y, z, uint16_t(rng.next()), r, o);
  c.ram32(rec + OBJ_POS_Z, z0);
  c.ram32(rec + BOSS_VEL_Z, vz0);
  if (rises) {
    motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_APPROACH_32, BOSS_BRAKE});
    animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
    animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
  } else {
    motion(c, rng, rec, {BOSS_MOVE_START, BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32, BOSS_CONSTANT});
  }
  c.ram16(rec + BOSS_TIMER, uint16_t(rng.next()));
}
