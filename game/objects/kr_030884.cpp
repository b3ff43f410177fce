// Releases every laser locked through the lock area at A0.
#include "game/objects/kr_lock_on.h"

int Kr_030884(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::lock::release(board, ctx);
  return kr::rts(ctx);
}
