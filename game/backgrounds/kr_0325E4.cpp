// The definition that the frame table gives frame D6, the first offset zoomed
// by the low byte of D4, the second by its high byte.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_0325E4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint32_t first = zoom_row(uint8_t(ctx->d[4])), second = zoom_row(uint8_t(ctx->d[4] >> 8));
  select_table_definition(board, ctx);
  KR_TRY(draw_definition(board, ctx, first, second, ALL_FRAMES));
  return rts(ctx);
}
