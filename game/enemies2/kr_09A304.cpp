// The first falling shard: D0 = 0 with A3 at it, or D0 = 1 past the last.
#include "game/enemies2/kr_rotor_boss.h"

int Kr_09A304(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rotor_boss;
  w(ctx->d[7]) = 3;
  ctx->a[3] = ctx->a[4] + SHARDS;
  for (;;) {
    if (rd8(board, ctx->a[3] + SHARD_STATE) == FALLING) {
      ctx->d[0] = 0;
      return rts(ctx);
    }
    ctx->a[3] += SHARD_SIZE;
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
    if (uint16_t(ctx->d[7]) == 0xFFFF) break;
  }
  ctx->d[0] = 1;
  return rts(ctx);
}
