// One sprite definition zoomed separately: the first offset by the low byte
// of D4, the second by its high byte.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_0326E4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint8_t high = uint8_t(ctx->d[4] >> 8);
  ctx->a[2] = zoom_row(uint8_t(ctx->d[4]));
  ctx->a[3] = zoom_row(high);
  ctx->d[0] = 64u * high;
  return Kr_0326FA(board, ctx);
}
