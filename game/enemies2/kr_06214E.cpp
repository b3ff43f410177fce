// Damage colours: the carrier's palette row by its hit points, one row per
// 716 hit points lost, the last row below 716.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_06214E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  constexpr uint16_t HP_PER_ROW = 716, ROWS = 20, COLOURS = 15;
  const uint32_t rec = ctx->a[4];
  ctx->d[7] = ROWS;
  w(ctx->d[6]) = rd16(board, rec + HIT_POINTS);
  const int16_t hp = int16_t(ctx->d[6]);
  if (hp < 0) return rts(ctx);
  if (hp < int16_t(HP_PER_ROW)) {
    ctx->d[7] = (ROWS - 1) * COLOURS;
    ctx->a[0] = LAST_COLOUR_ROW;
  } else {
    ctx->d[6] &= 0x7FFF;
    divu_w(ctx, ctx->d[6], HP_PER_ROW);
    const uint16_t q = uint16_t(ctx->d[6]);
    if (q > ROWS) return rts(ctx);
    ctx->d[7] = uint32_t(ROWS - q) * COLOURS;
    ctx->a[0] = COLOUR_ROWS + 2 * ctx->d[7];
  }
  wr32(board, rec + COLOUR_ROW, ctx->a[0]);
  w(ctx->d[0]) = 4;
  w(ctx->d[1]) = COLOURS - 1;
  KR_TRY(call(board, ctx, 0x062194, Kr_002C50));
  return rts(ctx);
}
