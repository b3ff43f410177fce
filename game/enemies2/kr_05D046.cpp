// A smoke puff emitter for the calling object.
#include "game/enemies2/kr_puff_emitter.h"
#include "native/kr_routines.h"

int Kr_05D046(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::puff_emitter::spawn(board, ctx);
}
