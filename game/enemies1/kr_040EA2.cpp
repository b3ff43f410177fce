// The ground carrier's approach: down into view; the descent follows from
// the frame after it has been on screen.
#include "game/enemies1/kr_ground_carrier.h"
#include "native/kr_routines.h"

int Kr_040EA2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::carrier;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + BEEN_ON_SCREEN)) wr32(board, rec + STATE_ROUTINE, DESCENT);
  fall(board, rec);
  return sBody_040FE6(board, ctx);
}
