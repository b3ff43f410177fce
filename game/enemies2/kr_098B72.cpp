// Whether every present part has reached its targets, the head's too where
// it has one: D0 = 0, or D0 = 1 with A3 at the first part still moving.
#include "game/enemies2/kr_rotor_boss.h"

int Kr_098B72(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rotor_boss;
  ctx->d[1] = 3;
  for (unsigned k = 0; k < COUNT; k++, ctx->d[1]--) {
    const uint32_t part = part_at(ctx->a[4], k);
    if (int16_t(rd16(board, part + PART_STATUS)) < 0) continue;
    bool done = at_targets(board, part);
    if (done && rd8(board, part + HEADLESS) == 0)
      done = uint16_t(int16_t(rd16(board, part + HEAD)) >> 4) == rd16(board, part + TARGET_HEAD);
    if (!done) {
      ctx->d[0] = 1;
      ctx->a[3] = part;
      return rts(ctx);
    }
  }
  ctx->d[0] = 0;
  ctx->a[3] = ctx->a[4] + SHARDS;
  return rts(ctx);
}
