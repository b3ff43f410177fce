// The registers of a sprite request at this object's position, zoomed by
// another object's depth: 256 less 0x14000 over the depth plus 256, never
// negative, with the division's remainder above it.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

int Kr_079CCC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  const uint16_t depth = uint16_t(rd16(board, ctx->a[1] + 17) + 256);
  uint32_t zoom = 0;
  if (depth != 0) {
    uint32_t q = 0x14000;
    divs_w(ctx, q, depth);
    if (!(ctx->sr & CC_V)) {  // the quotient fitted a word
      const int16_t f = int16_t(256 - int16_t(q));
      zoom = f < 0 ? 0 : (q & 0xFFFF0000u) | uint16_t(f);
    }
  }
  ctx->d[4] = zoom;
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  ctx->d[3] = 0;
  ctx->a[0] = 0xC2762;
  return rts(ctx);
}
