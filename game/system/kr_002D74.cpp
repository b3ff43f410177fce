// Queues a copy of colours into palette RAM, each darkened first by D2.b per
// component: D1.w + 1 colour words at A0 for palette offset D0.w.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_002D74(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::pal;
  const uint32_t d = ctx->d[2] & 0xFF;
  return produce(board, ctx, COPY, [d](const terms &t) {
    return floor_zero(t.red - (d << 16)) + floor_zero(t.green - (d << 8)) + floor_zero(t.blue - d);
  });
}
