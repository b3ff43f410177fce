// The left arm's explode wait: drawn on the body until its timer runs out,
// then an explosion and the fall.
#include "game/boss_core/kr_boss_arms.h"

int Kr_047682(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::arms::left_explode_step<kr::arms::Released::DECAY_MOVE>(board, ctx);
}
