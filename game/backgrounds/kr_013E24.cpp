// A far layer scrolled with sub-pixel truncation whose bands are cleared
// rectangles; its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_013E24(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0203);
  KR_TRY(set_up(board, ctx, 0x8000, 0x5556, 0x013E5C, 0x013E3C));
  set_active(board, ctx);
  set_routine(board, ctx, 0x013E46);
  return frame_013E46<SINGLE_CLEAR_BANDS>(board, ctx);
}
