// Player 1's laser gauge.
#include "game/objects/kr_hud.h"
#include "native/kr_routines.h"

int Kr_026240(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::hud::draw_gauge(board, ctx->a[4], 0);
  return kr::rts(ctx);
}
