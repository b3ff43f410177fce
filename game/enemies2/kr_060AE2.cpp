// Hatch set-up: the eight hatches' timers staggered from the middle pair
// outward by difficulty, and the length of the hatch cycle.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_060AE2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  const uint32_t rec = ctx->a[4];
  for (uint32_t i = 0; i < 8; i++) wr32(board, rec + HATCH_LONGS + 4 * i, 0);
  ctx->a[1] = rec + HATCH_LONGS + 32;
  for (unsigned k = 0; k < HATCH_RECORDS; k++) {
    wr8(board, hatch(ctx, k) + H_BYTE16, 255);
    wr8(board, hatch(ctx, k) + H_BYTE17, 0);
  }
  // c: the step between neighbouring pairs, smaller at higher difficulty.
  const int16_t step = int16_t(int16_t(uint16_t(45 - 3 * rd16(board, DIFFICULTY_LEVEL))) >> 1);
  const int16_t timers[4] = {int16_t(3 * step + 131), int16_t(2 * step + 122), int16_t(step + 113), 104};
  for (unsigned k = 0; k < HATCH_RECORDS; k++)
    wr16(board, hatch(ctx, k) + H_TIMER, uint16_t(timers[k < 4 ? k : 7 - k]));
  wr8(board, rec + HATCH_FLAG_248, 0);
  const uint16_t delay = uint16_t(3 * step + 131 + 368);
  wr16(board, rec + HATCH_DELAY, delay);
  ctx->d[0] = delay;
  ctx->d[1] = 384;
  w(ctx->d[2]) = 0x80;
  ctx->a[2] = rec + HATCHES;
  return rts(ctx);
}
