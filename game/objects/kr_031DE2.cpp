// One hit spark of a striking laser.
#include "game/objects/kr_laser_flight.h"

int Kr_031DE2(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::laser::start_spark(board, ctx->a[4]);
  return kr::rts(ctx);
}
