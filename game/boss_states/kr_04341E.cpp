// A short settle at the fighting depth, then the approach toward the first
// attack point, which depends on the difficulty.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_04341E(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  if (!run_down(m, c)) return tail_to_body<carries<MODE_APPROACH_8, MODE_BRAKE>>(m, c);

  wr32(m, rec + STATE_ROUTINE, APPROACH);
  wr32(m, rec + MOVEMENT_MODE, MODE_APPROACH_8);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = 0;
  c->d[3] = 0x8000 - uint32_t(uint16_t(difficulty(m) << 8));
  wr32(m, rec + TARGET_POINT_Y, c->d[3]);
  KR_TRY(kr::call(m, c, 0x043458, Kr_00AFA4));
  kr::w(c->d[1]) = 352;
  KR_TRY(kr::call(m, c, 0x043464, Kr_04B638));
  wr32(m, rec + TARGET_VELOCITY_X, c->d[0]);
  wr32(m, rec + TARGET_VELOCITY_Y, c->d[1]);
  return Kr_04346A(m, c);
}
