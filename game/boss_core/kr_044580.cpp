// The boss brakes to a stop.
#include "game/boss_core/kr_boss_motion.h"
#include "native/kr_routines.h"

int Kr_044580(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::brake(board, ctx);
  return kr::rts(ctx);
}
