// Queues a laser's spark drawing while a spark is live.
#include "game/objects/kr_laser_drawing.h"

int Kr_031142(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::laser::queue_sparks(board, ctx));
  return kr::rts(ctx);
}
