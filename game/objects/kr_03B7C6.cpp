// A depth effect whose script and sprite set its caller chose, with damped
// motion.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B7C6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::effects;
  wr32(board, ctx->a[4] + MOTION_ROUTINE, DAMPED_MOTION);
  return depth_start(board, ctx);
}
