// The spawn command: a position in screen units, a pool class and an object
// type. The enemy and aux classes are allocated here; the allocators of the
// other classes are left to the interpreter.
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_03A312(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::pools;
  for (int n = 0; n < 3; n++) ctx->d[n] = kr::sx16(ctx->d[n]) << 8;
  ctx->a[1] = rd32(board, SPAWN_CLASS_TABLE + 4 * kr::sx16(ctx->d[3] >> 16));
  if (ctx->a[1] == ENEMY_ALLOCATOR)
    allocate(board, ctx, LAST_ENEMIES);
  else if (ctx->a[1] == AUX_ALLOCATOR)
    allocate(board, ctx, AUX_OBJECTS);
  else
    return -1;
  return kr::rts(ctx);
}
