// Floor program, each frame: while the floor is ending its 17 frames are
// counted down, after which the interpreter ends it.
#include "game/backgrounds/kr_floor.h"

int Kr_0142E8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  if (floor::ending(board) && floor::count_down(board, ctx)) return -1;
  KR_TRY(floor::frame_work(board, ctx));
  return rts(ctx);
}
