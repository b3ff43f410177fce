// Lets every part's head follow its arm again.
#include "game/enemies2/kr_rotor_boss.h"

int Kr_098B20(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rotor_boss;
  push32(board, ctx, ctx->a[3]);
  for (unsigned k = 0; k < COUNT; k++) wr8(board, part_at(ctx->a[4], k) + HEAD_HOLD, 0);
  ctx->a[3] = pop32(board, ctx);
  return rts(ctx);
}
