// The descent's first hold below the plane, 80 frames from the re-arm;
// then the second hold begins with its two animated sprites.
#include "game/boss_states/kr_boss_late_parts.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

constexpr uint32_t SECOND_HOLD = 0x043BF2;
constexpr uint16_t SECOND_HOLD_FRAMES = 16;
constexpr uint32_t SPRITES_RETURN = 0x043BFC;

// The right parts let go by the re-arm, on their way off; the side parts
// drawn behind the body; the wing pieces drifting off.
int boss_finish_43bdc_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x046852: return late::right_gun_release(m, c);
    case 0x046876: return late::right_gun_glide(m, c);
    case 0x04688C: return Kr_04688C(m, c);
    case 0x047422: return Kr_047422(m, c);
    case 0x047446: return late::right_shoulder_glide(m, c);
    case 0x04745C: return Kr_04745C(m, c);
    case 0x047936: return Kr_047936(m, c);
    case 0x047966: return late::right_arm_drift(m, c);
    case 0x047A70: return late::side_drawn<kr::sides::LEFT>(m, c);
    case 0x047C96: return late::side_drawn<kr::sides::RIGHT>(m, c);
    case 0x0453E0: return Kr_0453E0(m, c);
    case 0x045542: return Kr_045542(m, c);
    case 0x04569A: return Kr_04569A(m, c);
    case 0x0457F2: return Kr_0457F2(m, c);
    default: return -1;
  }
}

int boss_finish_43bdc(q7mem_t *m, tvn_ctx_t *c) {
  if (rd32(m, c->a[4] + kr::object::POS_Z) == 0) return -1;
  return tail<carries<MODE_GLIDE, MODE_BRAKE>, boss_finish_43bdc_part>(m, c);
}

}  // namespace

int Kr_043BDC(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t t = uint16_t(rd16(board, rec + STATE_TIMER) - 1);
  wr16(board, rec + STATE_TIMER, t);
  if (int16_t(t) < 0) {
    wr32(board, rec + kr::object::STATE_ROUTINE, SECOND_HOLD);
    wr16(board, rec + STATE_TIMER, SECOND_HOLD_FRAMES - 1);
    KR_TRY(kr::call(board, ctx, SPRITES_RETURN, Kr_04589A));
  }
  return boss_finish_43bdc(board, ctx);
}
