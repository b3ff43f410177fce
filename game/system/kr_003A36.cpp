// Coins: the state of one switch bit (D3) from the current (D0) and previous
// (D1) switch words into the word at A0; registers kept.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

int Kr_003A36(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::coins::switch_state(board, ctx, ctx->a[0]);
  return kr::rts(ctx);
}
