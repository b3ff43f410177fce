// An object's box against the player shots: D1.w the damage taken.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_025656(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::hits;
  object_box(board, ctx);
  shot_loop(board, ctx);
  return kr::rts(ctx);
}
