// The scrolling sprite row's step: the scene's z offset, divided by the row's
// speed, accumulates into the row's y, and its x offset into the row's zoom;
// whole units that pile up move the row (D1) and shrink it (D4's low byte).
#include "game/system/kr_scene.h"

namespace {

using namespace kr;

// The row record at A2.
constexpr uint32_t ZOOM_ACCUMULATOR = 0, Y_ACCUMULATOR = 4;
constexpr int32_t WHOLE = 0xFFFF;  // beyond it either way an accumulator spills
constexpr uint16_t FIRST_X = 0xFF98;  // -104, the row's first sprite

// 68020 DIVS.L: the quotient truncated toward zero; on overflow the register
// keeps the dividend. The divisor is never 0 here.
int32_t divs_l(int32_t n, int32_t d) { return n == INT32_MIN && d == -1 ? n : n / d; }

uint16_t high_word(int32_t v) { return uint16_t(uint32_t(v) >> 16); }

}  // namespace

int Kr_0A85FE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::scene;
  const uint32_t row = ctx->a[2];
  push32(board, ctx, ctx->d[5]);
  w(ctx->d[5]) = uint16_t(uint16_t(ctx->d[4]) >> 4);
  if (uint16_t(ctx->d[5]) == 0) ctx->d[5] = 1;

  const int32_t q = divs_l(int32_t(rd32(board, OFFSET_Z)), int32_t(ctx->d[5]));
  const int32_t y = int32_t(rd32(board, row + Y_ACCUMULATOR) + uint32_t(q));
  wr32(board, row + Y_ACCUMULATOR, uint32_t(y));
  if (y > WHOLE || y < -WHOLE) {
    w(ctx->d[1]) = uint16_t(ctx->d[1] - high_word(y));
    wr32(board, row + Y_ACCUMULATOR, y > 0 ? 0 : 0xFFFFFFFF);
    ctx->d[0] = (y > 0 ? 0 : 0xFFFF0000) | FIRST_X;
  } else {
    ctx->d[0] = (uint32_t(q) & 0xFFFF0000) | FIRST_X;
  }

  const int32_t z = int32_t(rd32(board, row + ZOOM_ACCUMULATOR) + uint32_t(int32_t(rd32(board, OFFSET_X)) >> 1));
  wr32(board, row + ZOOM_ACCUMULATOR, uint32_t(z));
  if (z > WHOLE || z < -WHOLE) {
    const uint8_t u = uint8_t(high_word(z)), zoom = uint8_t(ctx->d[4]);
    b(ctx->d[4]) = zoom >= u ? uint8_t(zoom - u) : (z > 0 ? 0x00 : 0xFF);
    wr32(board, row + ZOOM_ACCUMULATOR, z > 0 ? 0 : 0xFFFFFFFF);
  }
  ctx->d[5] = pop32(board, ctx);
  return rts(ctx);
}
