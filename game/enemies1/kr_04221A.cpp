// An attached child of type 43: its parent and its whole-pixel offset from
// the parent in words. A non-negative parameter gets the top byte 1.
#include "game/enemies1/kr_children.h"
#include "native/kr_routines.h"

int Kr_04221A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::children;
  constexpr uint16_t SAVED = D(0) | D(1) | D(2) | D(3) | D(4) | A(1);
  movem_push<4>(board, ctx, 7, SAVED);
  if (anyone_in_play(board)) {
    if (int32_t(ctx->d[4]) >= 0) ctx->d[4] = (ctx->d[4] & 0x00FFFFFF) | 0x01000000;
    spawn(board, ctx, 43, 0x42244);
    if (const uint32_t child = ctx->a[1]) {
      const uint32_t parent = ctx->a[4];
      wr32(board, child + PARENT, parent);
      wr16(board, child + OFFSET_X, uint16_t(int32_t(ctx->d[0] - rd32(board, parent + POS_X)) >> 8));
      wr16(board, child + OFFSET_Y_SHORT, uint16_t(int32_t(ctx->d[1] - rd32(board, parent + POS_Y)) >> 8));
    }
  }
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
