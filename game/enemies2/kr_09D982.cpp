// Set-up of a falling debris piece: it starts at the lower screen edge for
// its depth.
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09D982(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  wr16(board, rec + SPRITE_ATTR, 166);
  const int16_t w = int16_t(rd16(board, rec + 17) + 256);
  wr32(board, rec + POS_Y, uint32_t(int32_t(w) * 224));
  wr32(board, rec + STATE_ROUTINE, 0x09D9A2);
  return Kr_09D9A2(board, ctx);
}
