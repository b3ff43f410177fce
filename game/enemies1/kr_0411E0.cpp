// A wreck piece of the ground carrier: it drifts sideways and falls back up
// the screen for the frames of its life, drawn with the carrier's sprites.
#include "game/enemies1/kr_ground_carrier.h"
#include "native/kr_routines.h"

int Kr_0411E0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::carrier;
  constexpr uint32_t LIFE = 128, LEFTWARD = 114;
  constexpr uint16_t COLOUR = 25;
  const uint32_t rec = ctx->a[4];
  wr16(board, rec + SPRITE_ATTR, COLOUR);
  const uint16_t life = rd16(board, rec + LIFE);
  wr16(board, rec + LIFE, uint16_t(life - 1));
  if (life < 2) {
    wr16(board, rec + TYPE, 0);
    return rts(ctx);
  }
  wr32(board, rec + VEL_Y, rd32(board, rec + VEL_Y) - 12);
  fall(board, rec);
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + uint32_t(rd8(board, rec + LEFTWARD) ? -192 : 192));
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  w(ctx->d[3]) = COLOUR;
  ctx->d[4] = 0;
  const bool open = rd8(board, rec + HATCH_OPEN) != 0;
  ctx->a[0] = open ? 0xC0DEE : 0xC0DD2;
  KR_TRY(call(board, ctx, open ? 0x4125A : 0x4124C, Kr_029E20));
  return rts(ctx);
}
