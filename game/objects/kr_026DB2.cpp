// Fly-in state 1: the ship climbs out from behind the screen's edge; once
// it starts to sink the interpreter switches to fly-in state 2.
#include "game/objects/kr_player_ship.h"
#include "native/kr_routines.h"

int Kr_026DB2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  if (ship::extend_due(board, ctx, rec)) return -1;
  if (ship::fly_in_accelerate(board, rec) < 0) return -1;
  ship::fly_in_move(board, ctx, rec);
  return rts(ctx);
}
