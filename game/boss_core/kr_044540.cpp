// The boss's first movement: by its velocity, then constant from the next frame on.
#include "game/boss_core/kr_boss_motion.h"
#include "native/kr_routines.h"

int Kr_044540(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::start_mode(board, ctx);
  return kr::rts(ctx);
}
