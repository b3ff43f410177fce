// Every trail puff of the spinner A4 freed.
#include "game/enemies1/kr_spinner_trail.h"
#include "native/kr_routines.h"

int Kr_041A3E(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::spinner::clear_puffs(board, ctx->a[4]);
  return kr::rts(ctx);
}
