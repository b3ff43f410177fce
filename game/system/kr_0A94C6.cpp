// The composite object at a world point, drawn with four zoomed overlays:
// two just in front of it, two behind those.
#include "game/system/kr_scene_sprites.h"

int Kr_0A94C6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  constexpr uint16_t KEEPS = D(0) | D(1) | D(2);
  movem_push<4>(board, ctx, 7, KEEPS);
  w(ctx->d[3]) = OBJECT_COLOUR;
  w(ctx->d[5]) = 1;
  ctx->a[0] = 0x0C6472;
  KR_TRY(depth::sprite_request_3d<draw::ZOOMED_FRAME>(board, ctx, RETURN_UNREAD));
  w(ctx->d[1]) = uint16_t(ctx->d[2]);
  w(ctx->d[2]) = uint16_t(ctx->d[3] - 1);
  w(ctx->d[3]) = OBJECT_COLOUR;
  KR_TRY(request(board, ctx, Kr_02ECCE, 3, 0x0C647C));
  KR_TRY(request(board, ctx, Kr_02ECCE, 3, 0x0C648E));
  w(ctx->d[2]) = uint16_t(ctx->d[2] + 2);
  KR_TRY(request(board, ctx, Kr_02ECCE, odd_frame(board), 0x0C64BC));
  KR_TRY(request(board, ctx, Kr_02ECCE, odd_frame(board), 0x0C64D0));
  movem_pop<4>(board, ctx, 7, KEEPS);
  return rts(ctx);
}
