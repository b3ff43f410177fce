// The boss's four turn rates from one of its rate sets, by difficulty.
#include "game/enemies2/kr_rotor_boss.h"
#include "game/system/kr_game_globals.h"

int Kr_099102(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rotor_boss;
  push32(board, ctx, ctx->a[0]);
  ctx->a[0] = rd32(board, RATE_TABLE + 4 * sx16(ctx->d[0]));
  w(ctx->d[0]) = rd16(board, DIFFICULTY_LEVEL);
  const uint32_t row = ctx->a[0] + 8 * uint32_t(uint16_t(ctx->d[0]));
  for (uint32_t k = 0; k < 4; k++) wr16(board, ctx->a[4] + TURN_RATES + 2 * k, rd16(board, row + 2 * k));
  ctx->a[0] = pop32(board, ctx);
  return rts(ctx);
}
