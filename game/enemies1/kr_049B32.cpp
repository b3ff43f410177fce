// The box shot in flight: it moves, touches the players with its box, steps
// its animation and is drawn, with the flash at its shooter for its first
// frames.
#include "game/enemies1/kr_enemy_shots.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::shots;
using namespace kr::shots::box;

// The animation steps through {time, frame} rows and starts over after the
// last; D0.w is left at the step that was running.
void animate(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  w(c->d[0]) = rd16(m, rec + STEP);
  const uint16_t timer = uint16_t(rd16(m, rec + STEP_TIMER) - 1);
  wr16(m, rec + STEP_TIMER, timer);
  if (int16_t(timer) >= 0) return;
  if (int16_t(c->d[0]) >= int16_t(rd16(m, STEP_COUNT))) w(c->d[0]) = 0;
  const uint16_t step = uint16_t(c->d[0]);
  wr16(m, rec + STEP_TIMER, rd16(m, STEPS + 4u * step));
  wr16(m, rec + FRAME, rd16(m, STEPS + 2 + 4u * step));
  wr16(m, rec + STEP, uint16_t(step + 1));
}

}  // namespace

int Kr_049B32(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (cancelled(board)) {
    remove(board, rec);
    return rts(ctx);
  }
  move(board, ctx, rec);
  ctx->d[2] = ctx->d[0] - HALF_SIZE, ctx->d[3] = ctx->d[0] + HALF_SIZE;
  ctx->d[4] = ctx->d[1] - HALF_SIZE, ctx->d[5] = ctx->d[1] + HALF_SIZE;
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_025930));
  animate(board, ctx, rec);

  ctx->d[0] = rd32(board, rec + object::POS_X);
  ctx->d[1] = rd32(board, rec + object::POS_Y);
  ctx->a[0] = SPRITE;
  ctx->d[3] = SHOT_COLOUR;
  w(ctx->d[5]) = uint16_t(16 * rd16(board, rec + FRAME) + rd16(board, rec + DIRECTION));
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02D844));
  return flash_or_window(board, ctx, rec, [&](uint16_t n) {
    const uint32_t origin = rd32(board, rec + ORIGIN);
    ctx->d[0] = rd32(board, origin) + rd32(board, rec + FROM_ORIGIN_X);
    ctx->d[1] = rd32(board, origin + 4) + rd32(board, rec + FROM_ORIGIN_Y);
    ctx->a[0] = FLASH_SPRITE;
    w(ctx->d[5]) = rd16(board, FLASH_FRAME_WORDS + 2u * n);
    return call(board, ctx, RETURN_UNREAD, Kr_02D184);
  });
}
