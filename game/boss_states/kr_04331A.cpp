// The wing pieces drift off while the body rides with the ground; when the
// count runs out the body is pushed down toward the rise.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss::states;

using parts = carries<0x04536E, 0x0453C2, 0x0453E0, 0x0454D0, 0x045524, 0x045542, 0x045632, 0x04567C, 0x04569A,
                      0x04578A, 0x0457D4, 0x0457F2, 0x045CF8, 0x0464F4, 0x046AE4, 0x046B26, 0x046B56, 0x0470CE,
                      0x047110, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96>;

}  // namespace

int Kr_04331A(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  if (!run_down(m, c)) {
    ride(m, c);
  } else {
    wr32(m, rec + MOVEMENT_MODE, MODE_APPROACH_8);
    wr32(m, rec + VEL_Y, 320);
    wr32(m, rec + STATE_ROUTINE, CLIMB);
    wr32(m, rec + TARGET_VELOCITY_Y, 192);
    // The next state would start the rise at once: not carried.
    if (at(m, rec + POS_Y) > CLIMB_ABOVE) return -1;
  }
  return state_tail<carries<MODE_APPROACH_8>, parts, tail_cover{.body_on_plane = false}>(m, c);
}
