// The boss's velocity eases an eighth of the way toward its target velocity.
#include "game/boss_core/kr_boss_motion.h"
#include "native/kr_routines.h"

int Kr_044560(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::approach<3>(board, ctx);
  return kr::rts(ctx);
}
