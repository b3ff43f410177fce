// The side fighter's aim: one frame that sets up the dive toward the
// target's x, then the dive's first frame.
#include "game/enemies1/kr_side_fighter.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

int Kr_040352(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + ALERT) != 0) return -1;
  wr32(board, rec + DIVE_VY, 256);
  set_state(board, rec, DIVE);
  wr16(board, rec + TIMER, 14);
  wr16(board, rec + POSE, 0);
  const int32_t dx = int32_t(rd32(board, rd32(board, rec + TARGET) + POS_X) - rd32(board, rec + POS_X));
  wr32(board, rec + SIDE_SPEED, uint32_t(dx >> 7));
  return Kr_040388(board, ctx);
}
