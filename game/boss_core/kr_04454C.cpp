// The boss glides: its velocity loses a sixteenth each frame.
#include "game/boss_core/kr_boss_motion.h"
#include "native/kr_routines.h"

int Kr_04454C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::glide(board, ctx);
  return kr::rts(ctx);
}
