// The split group: a base sprite, two halves drifting apart, and a last
// sprite that shrinks in by 15 zoom steps a frame before it is drawn plain.
#include "game/system/kr_scene_sprites.h"

int Kr_0A9056(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  constexpr uint16_t ZOOM_STEP = 15;
  KR_TRY(split_base(board, ctx));
  ctx->a[0] = 0x0C65B0;
  KR_TRY(split_halves(board, ctx));
  ctx->d[0] = 0;
  ctx->a[0] = 0x0C65C8;
  const uint32_t countdown = ctx->a[2] + ZOOM_COUNTDOWN;
  const uint16_t zoom = rd16(board, countdown);
  if (zoom == 0) {
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02EA7C));
  } else {
    b(ctx->d[4]) = uint8_t(zoom);
    depth::sKr_02EB26(board, ctx, RETURN_UNREAD);
    wr16(board, countdown, uint16_t(zoom - ZOOM_STEP));
  }
  return rts(ctx);
}
