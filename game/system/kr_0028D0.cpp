// Layer scroll shadows and display offsets back to 0, layer depths to their
// reset value.
#include "game/system/kr_video_init.h"

int Kr_0028D0(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[0] = 0;
  for (uint32_t n = 0; n < 4; n++) wr32(board, 0x4000A8 + 8 * n, 0);
  wr16(board, 0x4000C8, 0);
  for (uint32_t n = 0; n < 4; n++) wr32(board, 0x4000AC + 8 * n, 0);
  wr16(board, 0x4000CA, 0);
  kr::video::reset_layer_depth(board);
  return kr::rts(ctx);
}
