// The ground carrier leaving: speeding up downward until the body frees it
// off screen.
#include "game/enemies1/kr_ground_carrier.h"
#include "native/kr_routines.h"

int Kr_040FD0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::carrier;
  const uint32_t rec = ctx->a[4];
  if (at32(board, rec + VEL_Y) < 512) wr32(board, rec + VEL_Y, rd32(board, rec + VEL_Y) + 8);
  fall(board, rec);
  return sBody_040FE6(board, ctx);
}
