// The player nearer to a screen position.
#include "game/objects/kr_nearer_player.h"
#include "native/kr_routines.h"

int Kr_03A93C(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::target::nearer_on_screen(board, ctx));
  return kr::rts(ctx);
}
