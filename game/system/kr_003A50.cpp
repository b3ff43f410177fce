// Coins: the jam check of coin switch 1; the 30th frame held is the coin
// error path, left to the interpreter.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

int Kr_003A50(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::coins::jam_check(board, kr::coins::SLOT1));
  return kr::rts(ctx);
}
