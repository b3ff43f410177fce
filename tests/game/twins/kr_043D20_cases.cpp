// The chase: the target about 1536 away in x (the end, then the
// selector's first count), on screen or off it (the count then stands),
// the count about running out; the chase step toward the target height
// under the approach or the brake.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043D20, 300) {
  Body b = third_phase(c, rng, ANYWHERE, 39);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_APPROACH_8};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, timer(rng));
  c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 0x7FFF)));
  static constexpr int32_t DX[] = {1536, -1536, 1537, -1537, 0, 0x4000, -0x4000, 0x100000};
  target_at(c, rng, b, rng.one_in(2) ? rng.pick(DX) : rng.range(-0x10000, 0x10000));
  c.ram32(b.rec + BS_POINT_Y, uint32_t(rng.range(0x1000, 0x8000)));
  directions(c, rng);
  trig::table(c, rng);
}
