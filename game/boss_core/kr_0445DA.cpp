// The boss moves at constant velocity.
#include "game/boss_core/kr_boss_motion.h"
#include "native/kr_routines.h"

int Kr_0445DA(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::move_by_velocity(board, ctx);
  return kr::rts(ctx);
}
