// An explosion object for a wrecked part of the boss.
#include "game/boss_core/kr_boss_parts.h"
#include "native/kr_routines.h"

int Kr_044BAA(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::explosion(board, ctx);
  return kr::rts(ctx);
}
