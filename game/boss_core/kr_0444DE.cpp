// Which of the boss's parts are lost, and which changed since last time.
#include "game/boss_core/kr_boss_parts.h"
#include "native/kr_routines.h"

int Kr_0444DE(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::boss::update_loss_mask(board, ctx);
  return kr::rts(ctx);
}
