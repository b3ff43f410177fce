// The laser item, each frame. A touch is left to the game's own code.
#include "game/objects/kr_laser_item.h"
#include "native/kr_routines.h"

int Kr_0284A8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::laser_item;
  const uint32_t s = ctx->a[4];
  if (field(board, s, POS_Z) == 0) {
    bool touch;
    KR_TRY(touched(board, ctx, s, touch));
    if (touch) return -1;
  }
  advance(board, s);
  return draw_frame(board, ctx, s);
}
