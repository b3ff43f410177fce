// Depth-plane priority of the object at A4: its group goes into bits 6-7 of
// its sprite_attr word and into D1.
#include "game/backgrounds/kr_planes.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t POS_Z = 16, SPRITE_ATTR = 70;

}  // namespace

int Kr_028C52(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[1] = 0;
  if (int16_t(rd16(board, PRIORITY_BANDS)) >= 0) {
    ctx->d[2] = rd32(board, ctx->a[4] + POS_Z);
    count_nearer_planes(board, ctx, ctx->d[2], ctx->d[1]);
  }
  uint32_t attr = ctx->a[4] + SPRITE_ATTR;
  wr16(board, attr, uint16_t((rd16(board, attr) & 0x3F) | ctx->d[1]));
  return rts(ctx);
}
