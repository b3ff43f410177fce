// A frame of the deep layer: scrolled across by the camera, along by a tenth
// of its step.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014630(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  KR_TRY(call(board, ctx, 0x014634, sKr_012C04));
  add32(board, ctx->a[4] + layer_scroll_y, uint32_t(camera_step(board) * 256 / 10));
  return kr::rts(ctx);
}
