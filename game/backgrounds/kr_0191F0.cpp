// A layer on playfield 0 whose bands clear cells; its first frame at once.
// Later frames run in the interpreter.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_0191F0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0101);
  KR_TRY(call(board, ctx, 0x0191F6, Kr_013000));
  KR_TRY(set_up(board, ctx, 0, 0, 0x019224, 0x01920A));
  set_routine(board, ctx, 0x019210);
  KR_TRY(call(board, ctx, 0x019216, Kr_012B24));
  add16(board, y_scroll_shadow(0), 8);
  KR_TRY(call(board, ctx, 0x019222, band_streamer<CLEARED_BANDS>));
  return rts(ctx);
}
