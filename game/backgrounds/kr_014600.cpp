// A deep layer on playfield 0 that moves along at a tenth of the camera;
// its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014600(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  const uint32_t r = ctx->a[4];
  ctx->d[0] = 0;
  wr32(board, r + layer_origin_x, 0);
  wr32(board, r + layer_travel, 0);
  wr32(board, r + layer_depth_origin, 0x90000);
  wr16(board, r + layer_zoom, 0xE667);
  set_parallax(board, ctx, 0x010A);
  KR_TRY(call(board, ctx, 0x014624, Kr_013000));
  wr16(board, r + layer_scroll_y, 32);
  set_routine(board, ctx, 0x014630);
  return Kr_014630(board, ctx);
}
