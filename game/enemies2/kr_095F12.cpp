// Folds the extending arm away: its four points cleared.
#include "game/enemies2/kr_element_objects.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Writes zero words over both longs of each arm point of the object in A4, with D4.w as the loop's
// countdown.
int Kr_095F12(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::elements;
  ctx->d[0] = ctx->d[1] = ctx->d[2] = 0;
  // The heading byte lands in the upper word, so the low word stored below is 0.
  ctx->d[3] = uint32_t(rd8(board, ctx->a[4] + object::HEADING)) << 16;
  ctx->a[3] = ctx->a[4] + REACH_POINTS;
  for (w(ctx->d[4]) = REACH_POINT_COUNT - 1;; w(ctx->d[4]) = uint16_t(ctx->d[4] - 1)) {
    for (int k = 0; k < 4; k++, ctx->a[3] += 2) wr16(board, ctx->a[3], uint16_t(ctx->d[3]));
    if (uint16_t(ctx->d[4]) == 0) break;
  }
  w(ctx->d[4]) = 0xFFFF;
  return rts(ctx);
}
