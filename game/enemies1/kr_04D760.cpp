// The rising hatch enemy: one step of its hatch animation.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D760(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::hatch_enemy::animate(board, ctx->a[4]);
  return kr::rts(ctx);
}
