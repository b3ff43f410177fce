// Coins: one frame of coin counter 1's pulses.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

int Kr_0037E4(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::coins::counter_pulse(board, kr::coins::COUNTER1);
  return kr::rts(ctx);
}
