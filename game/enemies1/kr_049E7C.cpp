// The muzzle flash in its first variant.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_049E7C(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[7] = 0;
  return Kr_049E88(board, ctx);
}
