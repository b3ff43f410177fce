// Depth-plane priority count: the priority group (in D3) of a sprite at the
// depth in D2.
#include "game/backgrounds/kr_planes.h"
#include "native/kr_routines.h"

int Kr_028C36(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[3] = 0;
  kr::count_nearer_planes(board, ctx, ctx->d[2], ctx->d[3]);
  return kr::rts(ctx);
}
