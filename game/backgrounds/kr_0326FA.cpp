// One sprite definition, the first offset zoomed through the row at A2, the
// second through the row at A3.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_0326FA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  KR_TRY(draw_definition(board, ctx, ctx->a[2], ctx->a[3], ALL_FRAMES));
  return rts(ctx);
}
