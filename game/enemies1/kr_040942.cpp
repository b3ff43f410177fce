// The side fighter's steering along the direction D6.b at the speed D2.w.
#include "game/enemies1/kr_side_fighter.h"
#include "native/kr_routines.h"

int Kr_040942(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::side_fighter::steer(board, ctx);
  return kr::rts(ctx);
}
