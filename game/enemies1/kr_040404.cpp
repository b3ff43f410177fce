// The side fighter's pull-out: 32 frames easing its y velocity, the volley
// armed six frames before the end and fired here once it is due; then the
// climb.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {

constexpr int16_t ARM_AT = 6;

// The tick of this state: removal at the screen edge, and the volley fired.
int a1_tick40B5A(q7mem_t *m, tvn_ctx_t *c) { return tick_040B5A<at_edge::remove, due_volley::fire>(m, c); }

}  // namespace

int Kr_040404(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int16_t timer = int16_t(rd16(board, rec + TIMER) - 1);
  wr16(board, rec + TIMER, uint16_t(timer));
  if (timer > 0) {
    if (rd16(board, rec + POSE) == 14) wr16(board, rec + POSE, 4);
    if (timer == ARM_AT) {
      wr8(board, rec + VOLLEY, 0);
      wr32(board, rec + DIVE_VY, 0);
    }
    ease(board, rec, VEL_Y, field(board, rec, DIVE_VY), 5);
  } else {
    set_state(board, rec, CLIMB);
    wr16(board, rec + TIMER, 20);
    wr32(board, rec + SPEED, rd32(board, rec + BASE_SPEED));
  }
  add_to(board, rec, POS_Y, field(board, rec, VEL_Y));
  ease(board, rec, VEL_X, field(board, rec, SIDE_SPEED), 6);
  add_to(board, rec, POS_X, field(board, rec, VEL_X));
  KR_TRY(a1_tick40B5A(board, ctx));
  return kr::rts(ctx);
}
