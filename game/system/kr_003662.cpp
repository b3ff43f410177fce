// Coins: coin switch 1 with its events (A2 = credits, A3 = the slot's coin
// count, A4 = its coinage pair).
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

int Kr_003662(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::coins::coin_switch<true>(board, ctx, kr::coins::SLOT1));
  return kr::rts(ctx);
}
