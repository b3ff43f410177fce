// The frame step and height from bits 9-10 of the word +102: D1.w = 6 + 2n,
// D0.w = -3 times that, also kept as the chase target.
#include "game/enemies2/kr_large_enemy.h"
#include "native/kr_routines.h"

int Kr_057BD0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::large_enemy;
  const uint16_t step = uint16_t(((rd16(board, ctx->a[4] + FRAME_BITS) >> 8) & 6) + 6);
  w(ctx->d[1]) = step;
  w(ctx->d[0]) = uint16_t(-3 * int16_t(step));
  wr16(board, ctx->a[4] + CHASE_TARGET, uint16_t(ctx->d[0]));
  return rts(ctx);
}
