// A type-73 generator by its mode: at the stored point (1) or at random (2).
#include "game/enemies2/kr_type73_generator.h"
#include "native/kr_routines.h"

int Kr_0670DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::type73;
  switch (rd8(board, ctx->a[4] + MODE)) {
    case 1:
      if (!at_point(board, ctx)) return kr::rts(ctx);
      break;
    case 2:
      at_random(board, ctx);
      break;
    default:
      return kr::rts(ctx);
  }
  return spawn(board, ctx);
}
