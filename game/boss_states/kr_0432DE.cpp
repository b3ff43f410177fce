// The body eases on under its movement until it has sunk far enough below
// its start; then the wing pieces are let go and the next state's count
// starts in the same frame.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_0432DE(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, CAMERA_Y) + rd32(m, rec + POS_Y) - rd32(m, rec + BOSS_START_Y);
  if (int32_t(c->d[0]) > SINK_DEPTH) {
    wr32(m, rec + STATE_ROUTINE, WINGS_GO);
    wr32(m, rec + MOVEMENT_MODE, MODE_APPROACH_8);
    wr32(m, rec + VEL_Y, 0);
    wr32(m, rec + TARGET_VELOCITY_Y, 32);
    wr16(m, rec + STATE_TIMER, 32);
    wr8(m, rec + WING_RELEASE, 255);
    // The next state's first step; its count cannot run out here.
    run_down(m, c);
    ride(m, c);
  }
  return tail_to_body<carries<MODE_BRAKE, MODE_APPROACH_8, MODE_APPROACH_32, MODE_CONSTANT>>(m, c);
}
