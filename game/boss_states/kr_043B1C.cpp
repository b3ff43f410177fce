// The second phase's first state: a short hold under the first phase's
// check, then the kick that sets the body gliding off at the velocity the
// second-phase entry chose.
#include "game/boss_states/kr_boss_phase_monitor.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

constexpr uint32_t GLIDE_STATE = 0x043B46;
constexpr uint16_t GLIDE_FRAMES = 18;

// The hold meets only the arms and the side parts still on the body.
int hold_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0474E8: return kr::arms::sKr_0474E8(m, c);
    case 0x047764: return kr::arms::sKr_047764(m, c);
    case 0x047A70: return kr::sides::sKr_047A70(m, c);
    case 0x047C96: return kr::sides::sKr_047C96(m, c);
    default: return -1;
  }
}

}  // namespace

int Kr_043B1C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t t = uint16_t(rd16(board, rec + STATE_TIMER) - 1);
  wr16(board, rec + STATE_TIMER, t);
  if (int16_t(t) >= 0) {
    KR_TRY(phase_monitor(board, ctx));
    return tail<carries<MODE_GLIDE, MODE_BRAKE>, hold_part>(board, ctx);
  }
  wr32(board, rec + kr::object::STATE_ROUTINE, GLIDE_STATE);
  wr32(board, rec + MOVEMENT_MODE, MODE_GLIDE);
  wr16(board, rec + STATE_TIMER, GLIDE_FRAMES);
  ctx->d[0] = rd32(board, rec + TARGET_VELOCITY_X);
  ctx->d[1] = rd32(board, rec + TARGET_VELOCITY_Y);
  wr32(board, rec + VEL_X, ctx->d[0]);
  wr32(board, rec + VEL_Y, ctx->d[1]);
  return Kr_043B46(board, ctx);
}
