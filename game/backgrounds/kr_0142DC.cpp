// Floor program: its running state set up with 17 frames for the ending,
// then the first frame (unless the floor is already ending).
#include "game/backgrounds/kr_floor.h"

int Kr_0142DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  wr16(board, ctx->a[4] + floor::COUNTDOWN, 17);
  floor::next(board, ctx, 0x0142E8);
  if (floor::ending(board)) return -1;
  KR_TRY(floor::frame_work(board, ctx));
  return rts(ctx);
}
