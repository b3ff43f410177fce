// The side fighter's animated part, drawn with the weave frames.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

int Kr_040DBC(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::side_fighter::animated_part(board, ctx));
  return kr::rts(ctx);
}
