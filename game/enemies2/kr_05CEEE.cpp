// The smoke puff emitter's frame: drawn while its parent lasts or a puff lives.
#include "game/enemies2/kr_puff_emitter.h"
#include "native/kr_routines.h"

int Kr_05CEEE(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::puff_emitter::running(board, ctx);
}
