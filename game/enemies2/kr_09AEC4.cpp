// The rising enemy at the players' plane: shot, rammed and lasered, drawn
// with the flash on every other frame of a run of hits, and taken off once
// past the top of the screen. The locked lasers follow it; no new locks.
#include "game/enemies2/kr_rising_enemy.h"

namespace {

using namespace kr;
using namespace kr::rising_enemy;

// A hit test's damage word D1.w off the hit points.
bool hit(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  if (uint16_t(c->d[1]) == 0) return true;
  w(c->d[0]) = uint16_t(c->d[1] & 0x3FFF);
  if (!take(m, rec, uint16_t(c->d[0]))) return false;
  wr8(m, rec + HIT_NOW, 255);
  return true;
}

}  // namespace

int Kr_09AEC4(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  KR_TRY(call(board, ctx, 0x09AEC8, Kr_09AF82));
  wr8(board, rec + HIT_NOW, 0);

  KR_TRY(call(board, ctx, 0x09AED2, Kr_030798));
  if (uint16_t(ctx->d[1]) != 0) {
    if (!take(board, rec, uint16_t(ctx->d[1]))) return -1;
    wr8(board, rec + HIT_NOW, 255);
  }

  // The box step: the shot test, and the contact test as its tail only when
  // no shot hit.
  const uint32_t x = rd32(board, rec + POS_X), y = rd32(board, rec + POS_Y);
  ctx->d[0] = 4096;
  ctx->d[2] = x - 0x2C00;
  ctx->d[3] = x + 0x2C00;
  ctx->d[4] = y - 4096;
  ctx->d[5] = y + 4096;
  push32(board, ctx, 0x09AF06);
  KR_TRY(call(board, ctx, 0x02567A, Kr_0256AA));
  if (uint16_t(ctx->d[1]) == 0)
    KR_TRY(Kr_025930(board, ctx));
  else
    rts(ctx);
  if (!hit(board, ctx, rec)) return -1;

  KR_TRY(call(board, ctx, 0x09AF20, Kr_025632));
  if (!hit(board, ctx, rec)) return -1;

  if (rd8(board, rec + HIT_TOGGLE) != 0 || rd8(board, rec + HIT_NOW) == 0) {
    wr8(board, rec + HIT_TOGGLE, 0);
    w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  } else {
    wr8(board, rec + HIT_TOGGLE, 255);
    w(ctx->d[3]) = FLASH_ATTR;
  }

  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  frame_word(board, ctx, rec);
  ctx->a[0] = SPRITES;
  KR_TRY(call(board, ctx, 0x09AF6C, Kr_02DB44));
  zoomed_ground::keep_screen(board, ctx, rec);
  if (int16_t(rd16(board, rec + SCREEN_Y)) < PLANE_TOP_LIMIT) return zoomed_ground::release_and_free(board, ctx, rec);
  return Kr_030738(board, ctx);
}
