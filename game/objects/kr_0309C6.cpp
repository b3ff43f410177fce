// An idle laser: its last sparks drawn until a lock or a free shot wakes
// it, when it becomes armed at once.
#include "game/objects/kr_laser_drawing.h"

int Kr_0309C6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::laser;
  const uint32_t rec = ctx->a[4];
  if (rd16(board, rec + STATE) == 0) {
    KR_TRY(queue_sparks(board, ctx));
    return kr::rts(ctx);
  }
  wr16(board, rec + HEAD_ANIM, uint16_t(-42));
  wr32(board, rec + ROUTINE, ARMED);
  return Kr_0309DC(board, ctx);
}
