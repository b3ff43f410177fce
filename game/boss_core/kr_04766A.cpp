// The left arm's end, lost with its shoulder: its lasers let go, then the
// explode wait begins in the same frame with the arm still on the body.
#include "game/boss_core/kr_boss_arms.h"

int Kr_04766A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arms;
  const uint32_t slot = ctx->a[4] + ARM[LEFT].slot;
  ctx->a[0] = slot + LOCK_AREA;
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_030884));
  wr32(board, slot + kr::boss::PART_ROUTINE, LEFT_EXPLODE);
  wr16(board, slot + TIMER, END_TIMER);
  return left_explode_step<Released::MOVE>(board, ctx);
}
