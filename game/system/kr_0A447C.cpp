// Whether the better of the two entry scores reaches the ranking: D0 = 0 when
// it does, -1 when it is below the lowest score there. Packed decimal scores
// compare as unsigned longs.
#include <algorithm>

#include "game/system/kr_ranking.h"

int Kr_0A447C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ranking;
  const uint32_t best = std::max(rd32(board, ENTRY_SCORES), rd32(board, ENTRY_SCORES + 4));
  ctx->d[0] = best < rd32(board, LOWEST_SCORE) ? 0xFFFFFFFF : 0;
  return kr::rts(ctx);
}
