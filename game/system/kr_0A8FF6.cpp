// The scene's sprite group: six sprites at the screen centre's x, at y D1.
#include "game/system/kr_scene_sprites.h"

int Kr_0A8FF6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  ctx->d[0] = 0;
  w(ctx->d[2]) = 276;
  w(ctx->d[3]) = GROUP_COLOUR;
  for (uint32_t definition : {0x0C6562u, 0x0C6580u, 0x0C65C2u}) KR_TRY(request(board, ctx, Kr_02EA7C, definition));
  ctx->d[5] = 0;
  KR_TRY(request(board, ctx, Kr_02ED76, 0x0C6574));
  ctx->d[5] = 0;
  KR_TRY(request(board, ctx, Kr_02ED76, 0x0C6586));
  w(ctx->d[2]) = uint16_t(ctx->d[2] + 2);
  KR_TRY(request(board, ctx, Kr_02EA7C, 0x0C6568));
  return rts(ctx);
}
