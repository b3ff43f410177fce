// The allocator of the large object pool.
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_03A4A4(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::pools::allocate(board, ctx, kr::pools::LARGE_OBJECTS);
  return kr::rts(ctx);
}
