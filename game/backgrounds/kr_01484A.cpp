// The line-table layer: started in its fading state when record 3's stream
// already stands at the fade block; its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_01484A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  const uint32_t r = ctx->a[4];
  set_parallax(board, ctx, 0x0101);
  ctx->d[0] = 0;
  wr32(board, r + layer_origin_x, 0);
  wr32(board, r + layer_travel, 0);
  wr32(board, r + layer_depth_origin, 0);
  wr16(board, r + layer_zoom, 0);
  if (fade_block_reached(board)) {
    wr16(board, r + FADE_COUNT, FADE_FRAMES);
    set_routine(board, ctx, 0x014890);
    return Kr_014890(board, ctx);
  }
  set_routine(board, ctx, 0x014868);
  return Kr_014868(board, ctx);
}
