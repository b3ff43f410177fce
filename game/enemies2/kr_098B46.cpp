// Whether one part has reached its radius, orbit and arm targets: D0 = 0.
#include "game/enemies2/kr_rotor_boss.h"

int Kr_098B46(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[0] = rotor_boss::at_targets(board, ctx->a[3]) ? 0 : 1;
  return rts(ctx);
}
