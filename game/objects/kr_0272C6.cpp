// The extend check: a score that reached the next extend during play is
// left to the interpreter, which awards the life.
#include "game/objects/kr_player_ship.h"
#include "native/kr_routines.h"

int Kr_0272C6(q7mem_t *board, tvn_ctx_t *ctx) {
  if (kr::ship::extend_due(board, ctx, ctx->a[4])) return -1;
  return kr::rts(ctx);
}
