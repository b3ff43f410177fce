// The side fighter's bank frame from its x velocity, with the climb easing.
#include "game/enemies1/kr_side_fighter.h"
#include "native/kr_routines.h"

int Kr_040852(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::side_fighter::bank_and_climb(board, ctx);
  return kr::rts(ctx);
}
