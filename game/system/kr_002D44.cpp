// Queues a darkening of D1.w + 1 palette colours from offset D0.w by D2.w
// per component.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_002D44(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  push32(board, ctx, ctx->a[1]);
  pal::append(board, ctx, pal::DARKEN, pal::sum);
  ctx->a[1] = pop32(board, ctx);
  return rts(ctx);
}
