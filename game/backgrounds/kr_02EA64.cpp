// A screen offset in D0/D1 scaled by the zoom byte in D4: (256 - zoom) / 256.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_02EA64(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  push32(board, ctx, ctx->d[4]);
  int32_t f = 256 - int32_t(ctx->d[4] & 0xFF);
  ctx->d[0] = uint32_t((int16_t(ctx->d[0]) * f) >> 8);
  ctx->d[1] = uint32_t((int16_t(ctx->d[1]) * f) >> 8);
  ctx->d[4] = pop32(board, ctx);
  return rts(ctx);
}
