// A type-73 generator that only spawns at random (mode 2).
#include "game/enemies2/kr_type73_generator.h"
#include "native/kr_routines.h"

int Kr_067100(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::type73;
  if (rd8(board, ctx->a[4] + MODE) != 2) return kr::rts(ctx);
  at_random(board, ctx);
  return spawn(board, ctx);
}
