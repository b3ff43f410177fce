// One sprite definition at A1, unzoomed.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

int Kr_032652(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[4] = 0;
  KR_TRY(draw_definition(board, ctx, 0, 0, ALL_FRAMES));
  return rts(ctx);
}
