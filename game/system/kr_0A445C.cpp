// The ranking back to its defaults from ROM.
#include "game/system/kr_ranking.h"

int Kr_0A445C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ranking;
  for (uint32_t k = 0; k < TABLE_BYTES; k += 4) wr32(board, TABLE + k, rd32(board, DEFAULTS + k));
  return kr::rts(ctx);
}
