// Frame D6 of the frame-pointer list after the definition's offsets, the
// first zoomed by the low byte of D4, the second by its high byte.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_0324DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint32_t first = zoom_row(uint8_t(ctx->d[4])), second = zoom_row(uint8_t(ctx->d[4] >> 8));
  KR_TRY(draw_listed_frame(board, ctx, first, second, PLAIN_FRAMES));
  return rts(ctx);
}
