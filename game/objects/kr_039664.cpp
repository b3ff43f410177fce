// Clears every object pool: all their records free and all their fields 0.
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_039664(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::pools;
  ctx->d[0] = 0;
  ctx->a[0] = POOLS_END;
  for (ctx->a[1] = POOLS_START; ctx->a[1] < ctx->a[0]; ctx->a[1] += 4) wr32(board, ctx->a[1], 0);
  return kr::rts(ctx);
}
