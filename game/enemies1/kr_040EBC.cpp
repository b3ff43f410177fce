// The ground carrier's descent, until it is low enough to open its hatch
// and start releasing at once.
#include "game/enemies1/kr_ground_carrier.h"
#include "native/kr_routines.h"

int Kr_040EBC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::carrier;
  constexpr int32_t OPENS_AT = -0x20000;
  const uint32_t rec = ctx->a[4];
  if (at32(board, rec + POS_Y) >= OPENS_AT) {
    wr8(board, rec + HATCH_OPEN, SET);
    wr32(board, rec + STATE_ROUTINE, RELEASE);
    return Kr_040ED2(board, ctx);
  }
  fall(board, rec);
  return sBody_040FE6(board, ctx);
}
