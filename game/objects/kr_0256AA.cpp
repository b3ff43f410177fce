// The box D2..D5 against the player shots: D1.w the damage taken.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_0256AA(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::hits::shot_loop(board, ctx);
  return kr::rts(ctx);
}
