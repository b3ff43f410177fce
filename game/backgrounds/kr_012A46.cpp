// The tallies between lives or stages: the counters and steps start again
// and each level roughly halves.
#include <initializer_list>

#include "game/backgrounds/kr_tallies.h"
#include "native/kr_routines.h"

int Kr_012A46(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::tally;
  push32(board, ctx, ctx->d[0]);
  for (uint32_t at : {FRAMES.counter, FRAMES.step, KILLS.counter, KILLS.step}) wr16(board, at, 0);
  for (uint32_t level : {FRAMES.level, KILLS.level})
    if (const uint16_t v = rd16(board, level)) wr16(board, level, uint16_t((v - 1) >> 1));
  ctx->d[0] = pop32(board, ctx);  // the saved D0, as it was
  return rts(ctx);
}
