// Damped motion: sideways it dies away, along the scroll and in depth it
// settles onto the ground and the camera.
#include "game/objects/kr_motion.h"
#include "native/kr_routines.h"

int Kr_03B886(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::motion;
  damp_x(board, ctx, ctx->a[4]);
  settle_y(board, ctx, ctx->a[4]);
  settle_z(board, ctx, ctx->a[4]);
  return kr::rts(ctx);
}
