// The trail puff at A2 placed behind the spinner A4.
#include "game/enemies1/kr_spinner_trail.h"
#include "native/kr_routines.h"

int Kr_041AE0(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::spinner::place(board, ctx->a[4], ctx->a[2]);
  return kr::rts(ctx);
}
