// One sprite definition with both offsets zoomed through the row at A2.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_032696(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  KR_TRY(draw_definition(board, ctx, ctx->a[2], ctx->a[2], ALL_FRAMES));
  return rts(ctx);
}
