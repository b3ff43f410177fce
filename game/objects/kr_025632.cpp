// An object's box against the player shots and the players' bodies: D1.w
// the damage taken, D0 = -1 when a player touched it.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_025632(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::hits;
  object_box(board, ctx);
  shot_loop(board, ctx);
  body_contact(board, ctx);
  return kr::rts(ctx);
}
