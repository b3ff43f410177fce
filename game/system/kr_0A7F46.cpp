// The camera-relative composite object with its seven-frame effect just in
// front of it, and the colours of the effect or of the plain object queued
// with it. The object's world position is kept for the scene.
#include "game/system/kr_scene_sprites.h"

int Kr_0A7F46(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  movem_push<4>(board, ctx, 7, OBJECT_KEEPS);
  camera_relative(board, ctx);
  wr16(board, POSITION_X, uint16_t(ctx->d[0]));
  wr16(board, POSITION_Y, uint16_t(ctx->d[1]));
  wr16(board, POSITION_Z, uint16_t(ctx->d[2]));
  bool drawn = false;
  KR_TRY(world_object<draw::ZOOMED_FRAME>(board, ctx, drawn));
  if (!drawn) {
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0A9772));
  } else {
    w(ctx->d[2]) = uint16_t(ctx->d[2] - 2);
    if (int16_t(ctx->d[2]) >= 0) KR_TRY(effect(board, ctx, Kr_02EDCC));
  }
  movem_pop<4>(board, ctx, 7, OBJECT_KEEPS);
  return rts(ctx);
}
