// A layer record set up for its program: depth z (D0), zoom (D1.w) and the
// first band command (A0), the scroll and stream from their start.
#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_layers.h"
#include "native/kr_routines.h"

int Kr_013250(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  const uint32_t r = ctx->a[4];
  wr32(board, r + layer_origin_x, 0);
  wr32(board, r + layer_travel, 0);
  wr32(board, r + layer_depth_origin, ctx->d[0]);
  wr16(board, r + layer_zoom, uint16_t(ctx->d[1]));
  wr16(board, r + layer_scroll_pos, 0);
  // One band behind: the first update finds a band due.
  wr16(board, r + layer_streamed_pos, 0xFFC0);
  wr32(board, r + layer_layout, ctx->a[0]);
  wr32(board, r + layer_origin_y, rd32(board, kr::camera::Y));
  wr8(board, r + layer_active, 0);
  return kr::rts(ctx);
}
