// The side fighter's dive: 14 frames toward +256 in y and the target's x,
// the pose growing every fourth frame; then the pull-out.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {

// The tick of this state: removal at the screen edge, a due volley left
// to the interpreter.
int a1_tick40B5A(q7mem_t *m, tvn_ctx_t *c) { return tick_040B5A<at_edge::remove, due_volley::give_up>(m, c); }

}  // namespace

int Kr_040388(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int16_t timer = int16_t(rd16(board, rec + TIMER) - 1);
  wr16(board, rec + TIMER, uint16_t(timer));
  if (timer > 0) {
    const int16_t pose = int16_t(rd16(board, rec + POSE));
    if (pose < 4 && (timer & 3) == 0) wr16(board, rec + POSE, uint16_t(pose + 1));
    const int32_t d = int32_t(rd32(board, rec + DIVE_VY) - rd32(board, rec + VEL_Y));
    add_to(board, rec, VEL_Y, (d >> 6) + (d >> 7));
    ease(board, rec, VEL_X, field(board, rec, SIDE_SPEED), 5);
  } else {
    set_state(board, rec, PULL_OUT);
    wr32(board, rec + DIVE_VY, 256);
    wr32(board, rec + SPEED, rd32(board, rec + BASE_SPEED));
    wr16(board, rec + TIMER, 32);
    const int32_t d = int32_t(0u - rd32(board, rec + SPEED) - rd32(board, rec + VEL_Y));
    add_to(board, rec, VEL_Y, (d >> 7) + (d >> 8));
  }
  move(board, rec);
  KR_TRY(a1_tick40B5A(board, ctx));
  return kr::rts(ctx);
}
