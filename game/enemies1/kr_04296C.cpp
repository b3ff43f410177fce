// An attached child of type 61: its parent and its offset from the parent
// in longs, marked in the parameter's low byte. A1 = the child (0 when the
// pool was full).
#include "game/enemies1/kr_children.h"
#include "native/kr_routines.h"

int Kr_04296C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::children;
  constexpr uint16_t SAVED = D(0) | D(1) | D(2) | D(3) | D(4);
  movem_push<4>(board, ctx, 7, SAVED);
  if (anyone_in_play(board)) {
    b(ctx->d[4]) = 1;
    spawn(board, ctx, 61, 0x4298A);
    if (const uint32_t child = ctx->a[1]) {
      const uint32_t parent = ctx->a[4];
      wr32(board, child + PARENT, parent);
      wr32(board, child + OFFSET_X, ctx->d[0] - rd32(board, parent + POS_X));
      wr32(board, child + OFFSET_Y_LONG, ctx->d[1] - rd32(board, parent + POS_Y));
    }
  }
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
