// Player 2's laser gauge.
#include "game/objects/kr_hud.h"
#include "native/kr_routines.h"

int Kr_02632A(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::hud::draw_gauge(board, ctx->a[4], 1);
  return kr::rts(ctx);
}
