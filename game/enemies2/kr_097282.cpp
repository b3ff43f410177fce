// A damped drift: x loses 1/64 of its speed a frame, y 1/32.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Damps each velocity first and moves the object by the reduced value, leaving y's loss in D1 and
// its new velocity in D0.
int Kr_097282(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  const uint32_t vx = rd32(board, rec + VEL_X);
  // The shift rounds down, so a velocity of 63 loses nothing more while -1 becomes 0.
  const uint32_t nx = vx - uint32_t(int32_t(vx) >> 6);
  wr32(board, rec + VEL_X, nx);
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + nx);
  const uint32_t vy = rd32(board, rec + VEL_Y);
  ctx->d[1] = uint32_t(int32_t(vy) >> 5);
  ctx->d[0] = vy - ctx->d[1];
  wr32(board, rec + VEL_Y, ctx->d[0]);
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + ctx->d[0]);
  return rts(ctx);
}
