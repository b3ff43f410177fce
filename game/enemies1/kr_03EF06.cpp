// The gun flyer glides to rest.
#include "game/enemies1/kr_flyer_motion.h"
#include "native/kr_routines.h"

int Kr_03EF06(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::flyer_motion::glide(board, ctx->a[4]);
  return kr::rts(ctx);
}
