// A layer that drifts on its own until playfield 1 has scrolled far enough;
// its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014A04(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0108);
  KR_TRY(set_up(board, ctx, 0x70000, 0xE000, 0x014A50, 0x014A1C));
  wr32(board, ctx->a[4] + layer_origin_x, 0x4000);
  set_routine(board, ctx, 0x014A2A);
  return frame_014A2A<true>(board, ctx);
}
