// A bay in state 4 releases a type-97 child, which the interpreter creates;
// any other bay has nothing to release.
#include "game/enemies2/kr_bay_launcher.h"
#include "native/kr_routines.h"

int Kr_06BFE8(q7mem_t *board, tvn_ctx_t *ctx) {
  if (rd16(board, ctx->a[3] + kr::bay_launcher::STATE) == 4) return -1;
  ctx->d[0] = 0;
  return kr::rts(ctx);
}
