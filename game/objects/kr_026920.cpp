// Clears both power levels, raising the level reset flag.
#include "game/objects/kr_levels.h"
#include "native/kr_routines.h"

int Kr_026920(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::levels::reset(board, ctx->a[4]);
  return kr::rts(ctx);
}
