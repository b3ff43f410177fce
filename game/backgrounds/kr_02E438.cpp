// Doubles a sine-table value into a rotation term, keeping it off 0x8000
// so that doubled products with it never overflow.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_02E438(q7mem_t *, tvn_ctx_t *ctx) {
  ctx->d[0] += ctx->d[0];
  if (ctx->d[0] == 0x00008000)
    ctx->d[0] = 0x00007FFF;
  else if (ctx->d[0] == 0xFFFF8000)
    ctx->d[0] = 0xFFFF8001;
  return kr::rts(ctx);
}
