// The right arm let go in the second phase: its lasers released, lost for
// good, drifting off at the body's velocity plus a push outward.
#include "game/boss_core/kr_boss_arms.h"

int Kr_047936(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arms;
  const uint32_t rec = ctx->a[4], slot = rec + ARM[RIGHT].slot;
  ctx->a[0] = slot + LOCK_AREA;
  KR_TRY(kr::call(board, ctx, 0x047940, Kr_030884));
  wr16(board, slot + kr::boss::PART_HP, 0xFFFF);
  wr32(board, slot + VEL, rd32(board, rec + kr::boss::VEL_X) + DRIFT_SPEED_X);
  wr32(board, slot + VEL + 4, rd32(board, rec + kr::boss::VEL_Y));
  wr32(board, slot + VEL + 8, rd32(board, rec + kr::boss::VEL_Z));
  wr32(board, slot + kr::boss::PART_ROUTINE, RIGHT_EXPLODE);
  wr16(board, slot + TIMER, DRIFT_TIMER);
  return right_explode_step(board, ctx);
}
