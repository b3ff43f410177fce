// The allocator of the huge object pool.
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_03A42E(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::pools::allocate(board, ctx, kr::pools::HUGE_OBJECTS);
  return kr::rts(ctx);
}
