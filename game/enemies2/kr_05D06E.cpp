// One smoke puff into the emitter, which moves with it.
#include "game/enemies2/kr_puff_emitter.h"
#include "native/kr_routines.h"

int Kr_05D06E(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::puff_emitter::emit(board, ctx);
}
