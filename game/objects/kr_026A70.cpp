// The number of lock-on lasers the player may use, from the laser level.
#include "game/objects/kr_levels.h"
#include "native/kr_routines.h"

int Kr_026A70(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::levels::set_laser_count(board, ctx, ctx->a[4]);
  return kr::rts(ctx);
}
