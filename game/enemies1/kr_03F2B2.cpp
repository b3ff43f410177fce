// The gun flyer steers along D6.b at the speed D2.w.
#include "game/enemies1/kr_flyer_motion.h"
#include "native/kr_routines.h"

int Kr_03F2B2(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::flyer_motion::steer(board, ctx, uint8_t(ctx->d[6]), int16_t(ctx->d[2]), kr::flyer_motion::STEER);
  return kr::rts(ctx);
}
