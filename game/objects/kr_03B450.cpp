// The damped flat effect: its state set, then its first frame.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B450(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::effects;
  wr32(board, ctx->a[4] + kr::object::STATE_ROUTINE, DAMPED_FLAT_STEP);
  return damped_flat_step(board, ctx);
}
