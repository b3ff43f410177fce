// Resets the three raster tables: T0 to 0, T1 to 0x003F and T2 to 0x0080 on
// every line.
#include "game/system/kr_lines.h"
#include "native/kr_routines.h"

int Kr_009DFC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::lines;
  ctx->d[0] = 0;
  ctx->d[1] = 0x00800080;
  ctx->d[2] = 0x003F003F;
  ctx->a[0] = T0;
  ctx->a[1] = T2;
  ctx->a[2] = T1;
  for (uint32_t n = 0; n < TABLE_LONGS; n++, ctx->a[0] += 4, ctx->a[1] += 4, ctx->a[2] += 4) {
    wr32(board, ctx->a[0], ctx->d[0]);
    wr32(board, ctx->a[2], ctx->d[2]);
    wr32(board, ctx->a[1], ctx->d[1]);
  }
  w(ctx->d[3]) = 0xFFFF;
  return rts(ctx);
}
