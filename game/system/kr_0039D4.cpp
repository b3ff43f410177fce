// Coins: the states of the coin and service switches, and in coin modes 1
// and 2 of the extra switches.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

int Kr_0039D4(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::coins::decode(board, ctx);
  return kr::rts(ctx);
}
