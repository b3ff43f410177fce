// Riding the ground on the timer: still running (0x8000 wraps to a
// running one), or run out, where the faster climb is set and its test
// follows at y 18431 or below.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

namespace {

const Routines CLIMB_ROUTINES = {
    WING_ATTACHED_0, WING_DELAY_0,   WING_DRIFT_0,   WING_ATTACHED_1, WING_DELAY_1,  WING_DRIFT_1,
    WING_ATTACHED_2, WING_DELAY_2,   WING_DRIFT_2,   WING_ATTACHED_3, WING_DELAY_3,  WING_DRIFT_3,
    GN_LEFT_BODY,    GN_RIGHT_BODY,  0x046AE4,       SH_LEFT_RECOIL,  SH_LEFT_BODY,  0x0470CE,
    SH_RIGHT_RECOIL, SH_RIGHT_BODY,
    ARM_BODY_LEFT,   ARM_BODY_RIGHT, SIDE_BODY_LEFT, SIDE_BODY_RIGHT};

}  // namespace

TWIN_CASES(04331A, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.difficulty = difficulty(rng, true);
  o.beam = false;
  const uint16_t t = timer(rng);
  const bool out = int16_t(uint16_t(t - 1)) < 0;
  static constexpr int32_t LOW[] = {18431, 18430, 0, -1, 0x2000, int32_t(0x80000000)};
  static constexpr int32_t HIGH[] = {18432, 18431, 0x8000};
  int32_t y = place(rng);
  if (out && y > 18431) y = rng.pick(LOW);
  if (!out && rng.one_in(3)) y = rng.pick(HIGH);
  boss(c, rng, rec, place(rng), y, rng.one_in(2) ? 0x8000 : depth(rng), uint16_t(rng.next()), CLIMB_ROUTINES, o);
  motion(c, rng, rec, {BOSS_APPROACH_8});
  c.ram16(rec + BOSS_TIMER, t);
}
