// Attack cycle reset: the counter down to a whole number of 80-frame
// cycles, at least one, and the cycle's frame, idle flag and core cleared.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_06265A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  constexpr uint16_t CYCLE = 80;
  const uint32_t rec = ctx->a[4];
  const int16_t counter = int16_t(rd16(board, rec + ATTACK_COUNTER));
  w(ctx->d[0]) = counter >= int16_t(CYCLE) ? uint16_t(counter) : CYCLE;
  divu_w(ctx, ctx->d[0], CYCLE);
  mulu_w(ctx, ctx->d[0], CYCLE);
  wr16(board, rec + ATTACK_COUNTER, uint16_t(ctx->d[0]));
  wr16(board, rec + ATTACK_COPY, uint16_t(ctx->d[0]));
  wr16(board, rec + ATTACK_IDLE, 0);
  wr16(board, rec + CORE_FRAME, 0);
  return rts(ctx);
}
