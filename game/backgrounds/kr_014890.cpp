// A frame of the line-table layer while it fades: every other frame darkens
// 31 colours a step, until the count runs out and the stage code moves on.
#include "game/backgrounds/kr_layer_programs.h"

namespace {
constexpr uint16_t DARKENED_PALETTE = 0x2004, DARKENED_COLOURS_LESS_ONE = 30, DARKEN_STEP = 1;
}

int Kr_014890(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  const uint32_t count = ctx->a[4] + FADE_COUNT;
  const uint16_t left = rd16(board, count);
  if (int16_t(left - 1) < 0) return -1;
  KR_TRY(call(board, ctx, 0x014894, sKr_012B24<zero_divisor::undivided>));
  wr16(board, y_scroll_shadow(1) + 2, 0);
  line_tables_call(board, ctx, 0x01489C);
  if (left & 1) {
    w(ctx->d[0]) = DARKENED_PALETTE;
    w(ctx->d[1]) = DARKENED_COLOURS_LESS_ONE;
    ctx->d[2] = DARKEN_STEP;
    KR_TRY(call(board, ctx, 0x0148B2, Kr_002D44));
  }
  wr16(board, count, uint16_t(left - 1));
  return rts(ctx);
}
