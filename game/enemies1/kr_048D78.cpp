// The aimed shot on the player plane, flying straight on.
#include "game/enemies1/kr_enemy_shots.h"
#include "native/kr_routines.h"

int Kr_048D78(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::shots::move(board, ctx, ctx->a[4]);
  return kr::shots::aimed_on_plane(board, ctx, ctx->a[4]);
}
