// A group of definitions drawn in turn at the same position, zoomed along
// both axes by the low byte of D4.
#include "game/backgrounds/kr_composer_groups.h"
#include "native/kr_routines.h"

int Kr_032404(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint8_t z = uint8_t(ctx->d[4]);
  ctx->a[2] = zoom_row(z);
  square_zoom(ctx, z);
  return draw_definition_group(board, ctx, 0x3241A, Kr_032696);
}
