// A gun flyer whose effect sprite is on waits, still moving, for the
// ground scroll to reach its row; then it climbs.
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E4F2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  if (!row_reached(board, rec)) return Kr_03E562(board, ctx);
  wr32(board, rec + SPEED, 0u - rd32(board, rec + VEL_Y));
  set_state(board, rec, 0x03E60A);
  return Kr_03E60A(board, ctx);
}
