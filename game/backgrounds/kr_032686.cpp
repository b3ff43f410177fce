// One sprite definition zoomed by the low byte of D4 along both axes.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_032686(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint8_t z = uint8_t(ctx->d[4]);
  ctx->a[2] = zoom_row(z);
  ctx->d[0] = 64u * z;
  square_zoom(ctx, z);
  return Kr_032696(board, ctx);
}
