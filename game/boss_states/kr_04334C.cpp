// The body moves down under its movement until it passes the line where it
// starts to rise toward the players' plane, with the rise's first step.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss::states;

using parts = carries<0x045336, 0x04536E, 0x0453C2, 0x0453E0, 0x045498, 0x0454D0, 0x045524, 0x045542, 0x0455FA,
                      0x045632, 0x04567C, 0x04569A, 0x045752, 0x04578A, 0x0457D4, 0x0457F2, 0x0458EA, 0x045944,
                      0x045968, 0x0459EE, 0x045B60, 0x045B80, 0x045CF8, 0x045EC2, 0x045F5C, 0x045F74, 0x04601E,
                      0x0460DA, 0x046134, 0x046158, 0x0461DE, 0x046356, 0x046376, 0x0464F4, 0x0466BE, 0x046852,
                      0x04688C, 0x0468D6, 0x046A5A, 0x046A82, 0x046AE4, 0x046B26, 0x046B56, 0x046EBC, 0x046F06,
                      0x046F2A, 0x0470CE, 0x047140, 0x047422, 0x0474A6, 0x0474E8, 0x04766A, 0x047722, 0x047764,
                      0x047936, 0x04799E, 0x0479F0, 0x047A70, 0x047BC4, 0x047C16, 0x047C6C, 0x047C96>;

}  // namespace

int Kr_04334C(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  if (at(m, rec + POS_Y) > CLIMB_ABOVE) {
    wr32(m, rec + STATE_ROUTINE, RISE);
    wr32(m, rec + TARGET_VELOCITY_Y, 160);
    KR_TRY(rise_step(m, c));
  }
  return state_tail<all_modes, parts, tail_cover{.shot_tests = false}>(m, c);
}
