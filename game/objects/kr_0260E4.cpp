// The player's lives display.
#include "game/objects/kr_hud.h"
#include "native/kr_routines.h"

int Kr_0260E4(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::hud::draw_lives(board, ctx->a[4]);
  return kr::rts(ctx);
}
