// Depth step of a new item: an item dropped below the player plane is
// placed where its depth projects it. One behind the view is freed, and the
// routine returns past its caller, whose launch then does not happen.
#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

// The projected coordinate: v / d in 16 bits, or v's own low word when the
// quotient does not fit (the division leaves its operand).
uint32_t projected(tvn_ctx_t *c, uint32_t v, uint16_t d) {
  uint32_t q = v;
  kr::divs_w(c, q, d);
  return uint32_t(int32_t(int16_t(q)) * 256);
}

}  // namespace

int Kr_028116(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::items;
  const uint32_t s = ctx->a[4];
  const uint32_t z = rd32(board, s + POS_Z);
  if (z == 0) return rts(ctx);
  const uint16_t d = uint16_t((int32_t(z) >> 8) + 256);
  if (int16_t(d) <= 0) {
    wr32(board, s + ROUTINE, FREED);
    ctx->pc = rd32(board, ctx->a[7] + 4);
    ctx->a[7] += 8;
    return 0;
  }
  const uint32_t cx = rd32(board, camera::X);
  wr32(board, s + POS_X, cx + projected(ctx, rd32(board, s + POS_X) - cx, d));
  wr32(board, s + POS_Y, projected(ctx, rd32(board, s + POS_Y), d));
  return rts(ctx);
}
