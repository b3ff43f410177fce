// The falling projectile's flight: zoomed in from its table, moved, tested
// against the players' bodies, its launch flash, then drawn in a flat list;
// removed once off screen or when enemy shots are cancelled.
#include "game/enemies1/kr_falling_projectile.h"
#include "native/kr_routines.h"

int Kr_042362(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::projectile;
  const uint32_t rec = ctx->a[4];
  if (rd16(board, ENEMY_SHOT_CANCEL) != 0) {
    wr16(board, rec + TYPE, 0);
    return rts(ctx);
  }
  const uint16_t frame = rd16(board, rec + FRAME);
  if (rd16(board, rec + ZOOM) != LAST_ZOOM) wr16(board, rec + ZOOM, rd16(board, ZOOMS + 2u * frame));
  const uint32_t y = rd32(board, rec + POS_Y) + rd32(board, rec + VEL_Y);
  wr32(board, rec + POS_Y, y);

  const uint32_t x = rd32(board, rec + POS_X);
  ctx->d[2] = x - 1792;
  ctx->d[3] = x + 1792;
  ctx->d[4] = y - 7680;
  ctx->d[5] = y - 256;
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_025930));
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_042434));

  ctx->a[0] = rd32(board, rec + SPRITE);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  w(ctx->d[4]) = rd16(board, rec + ZOOM);
  w(ctx->d[5]) = uint16_t(rd16(board, rec + FRAME) & 1);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02D804));
  const uint16_t sx = uint16_t(ctx->d[0]), sy = uint16_t(ctx->d[1]);
  wr16(board, rec + SCREEN_X, sx);
  wr16(board, rec + SCREEN_Y, sy);
  if (uint16_t(sx + 120) > 240 || uint16_t(sy + 176) > 352)
    wr16(board, rec + TYPE, 0);
  else
    wr16(board, rec + FRAME, uint16_t(rd16(board, rec + FRAME) + 1));
  return rts(ctx);
}
