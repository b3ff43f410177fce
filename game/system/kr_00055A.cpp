// Fills 32 words at A1 and the same 32 words of the copy 0x800 higher with
// D1.w; A1 moves past them.
#include "game/system/kr_video_init.h"

int Kr_00055A(q7mem_t *board, tvn_ctx_t *ctx) {
  for (uint32_t n = 0; n < 32; n++) {
    wr16(board, ctx->a[1] + 2 * n, uint16_t(ctx->d[1]));
    wr16(board, ctx->a[1] + kr::video::COLUMN_COPY + 2 * n, uint16_t(ctx->d[1]));
  }
  ctx->a[1] += 64;
  kr::w(ctx->d[2]) = 0xFFFF;
  return kr::rts(ctx);
}
