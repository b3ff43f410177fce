// The smoke puff emitter's first frame: it starts running at once.
#include "game/enemies2/kr_puff_emitter.h"
#include "native/kr_routines.h"

int Kr_05CEE6(q7mem_t *board, tvn_ctx_t *ctx) {
  wr32(board, ctx->a[4] + kr::object::STATE_ROUTINE, kr::puff_emitter::RUNNING);
  return kr::puff_emitter::running(board, ctx);
}
