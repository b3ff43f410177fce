// Clears the title's text area: 28 rows of 4 cells.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

int Kr_0ABD4C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::w(ctx->d[0]) = 28;
  kr::w(ctx->d[1]) = 4;
  ctx->a[0] = 0x61C00A;
  return kr::text::s002922(board, ctx);  // the clear returns for it
}
