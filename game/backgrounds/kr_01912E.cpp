// A frame of the near layer: playfield 3's Y shadow and the tile scroll 8
// pixels on, and the due band.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_01912E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  KR_TRY(call(board, ctx, 0x019134, sKr_012D4C));
  add16(board, y_scroll_shadow(3), 8);
  add16(board, ctx->a[4] + layer_tile_scroll, 8);
  KR_TRY(call(board, ctx, 0x019146, band_streamer<TABLE_BANDS>));
  return rts(ctx);
}
