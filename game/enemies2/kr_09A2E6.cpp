// How many parts are forming.
#include "game/enemies2/kr_rotor_boss.h"

// Counts the parts with status 1 into D0, then leaves A3 at SHARDS and D7 at a word countdown's
// end value.
int Kr_09A2E6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rotor_boss;
  uint32_t forming = 0;
  for (unsigned k = 0; k < COUNT; k++)
    if (rd16(board, part_at(ctx->a[4], k) + PART_STATUS) == 1) forming++;
  ctx->d[0] = forming;
  ctx->a[3] = ctx->a[4] + SHARDS;
  ctx->d[7] = 0xFFFF;
  return rts(ctx);
}
