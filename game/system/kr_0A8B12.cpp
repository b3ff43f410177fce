// The rotating object at D0, D1, D2 from the camera: drawn zoomed with its
// overlay, its screen place kept for the scene, and the camera's depth moved
// 4 units toward the scene's z offset, turning the view with it.
#include "game/system/kr_scene_sprites.h"

int Kr_0A8B12(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  constexpr uint16_t KEEPS = D(0) | D(1) | D(2) | D(3);
  constexpr uint16_t DEPTH_STEP = 4;
  movem_push<4>(board, ctx, 7, KEEPS);
  w(ctx->d[0]) = uint16_t(ctx->d[0] + rd16(board, camera::X));
  w(ctx->d[1]) = uint16_t(ctx->d[1] + rd16(board, camera::Y));
  w(ctx->d[2]) = uint16_t(ctx->d[2] + rd16(board, camera::Z));
  w(ctx->d[3]) = OBJECT_COLOUR;
  ctx->a[0] = 0x0C64DA;
  KR_TRY(depth::sprite_request_3d<draw::ZOOMED_DEFINITION>(board, ctx, RETURN_UNREAD));
  wr16(board, SCREEN_X, uint16_t(ctx->d[0]));
  wr16(board, SCREEN_Y, uint16_t(ctx->d[2]));
  wr16(board, SCREEN_DEPTH, uint16_t(ctx->d[3]));
  wr16(board, SCREEN_ZOOM, uint16_t(ctx->d[4]));
  if (int16_t(ctx->d[3]) >= 0) {
    w(ctx->d[1]) = uint16_t(ctx->d[2]);
    w(ctx->d[2]) = uint16_t(ctx->d[3] + 1);
    w(ctx->d[3]) = OBJECT_COLOUR;
    KR_TRY(request(board, ctx, Kr_02EDCC, odd_frame(board), 0x0C64E0));
  }
  const bool ahead = int32_t(rd32(board, OFFSET_Z)) >= 0;
  wr16(board, camera::Z, uint16_t(rd16(board, camera::Z) + (ahead ? DEPTH_STEP : -DEPTH_STEP)));
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02E3AC));
  movem_pop<4>(board, ctx, 7, KEEPS);
  return rts(ctx);
}
