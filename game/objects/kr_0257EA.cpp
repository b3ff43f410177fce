// A shield over the box D2..D5: the player shots it meets stop, without
// damage.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_0257EA(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::hits::stop_shots(board, ctx);
  return kr::rts(ctx);
}
