// The remains of a ground piece: they drift with the ground for a while,
// undrawn, then the record is freed.
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09A95A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::zoomed_ground;
  const uint32_t rec = ctx->a[4];
  const uint16_t t = uint16_t(rd16(board, rec + GROUND_TIMER) - 1);
  wr16(board, rec + GROUND_TIMER, t);
  if (int16_t(t) < 0)
    wr16(board, rec + TYPE, 0);
  else
    wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + rd32(board, camera::GROUND_DY));
  return rts(ctx);
}
