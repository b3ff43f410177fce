// The timed pair: two sprites whose frames the pair task counts up; the
// first is drawn only once its frame is 0 or more.
#include "game/system/kr_scene_sprites.h"

int Kr_0A93E8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  ctx->d[0] = 0;
  w(ctx->d[2]) = 271;
  w(ctx->d[3]) = 0x128;
  const uint16_t first = rd16(board, ctx->a[3]), second = rd16(board, ctx->a[3] + 2);
  if (int16_t(first) >= 0) KR_TRY(request(board, ctx, Kr_02EC78, first, 0x0C653E));
  KR_TRY(request(board, ctx, Kr_02EC78, second, 0x0C6548));
  return rts(ctx);
}
