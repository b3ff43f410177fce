// The side fighter's tick in its entry: damage, the sprite at depth, the
// shadow near the plane, the lock test; the screen edge is the
// interpreter's.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

int Kr_0409BA(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::side_fighter::tick_0409BA<kr::side_fighter::at_edge::give_up>(board, ctx));
  return kr::rts(ctx);
}
