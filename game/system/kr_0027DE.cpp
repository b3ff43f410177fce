// One line-RAM column and its copy: the value on the visible lines, 0 on
// the others; A0 moves on to the next column.
#include "game/system/kr_video_init.h"

int Kr_0027DE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::video;
  bool flip = flipped(board);
  for (uint32_t column : {ctx->a[0], ctx->a[0] + COLUMN_COPY}) fill_band(board, column, uint16_t(ctx->d[0]), 0, flip);
  kr::w(ctx->d[1]) = 0xFFFF;
  ctx->a[0] += COLUMN_BYTES;
  return kr::rts(ctx);
}
