// The pre-projected composite object with its seven-frame effect in front of
// it, and the colours of the effect or of the plain object queued with it.
#include "game/system/kr_scene_sprites.h"

int Kr_0A82FE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  movem_push<4>(board, ctx, 7, OBJECT_KEEPS);
  bool drawn = false;
  KR_TRY(projected_object<true>(board, ctx, drawn));
  if (!drawn || refused(ctx)) {
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0A9772));
  } else {
    w(ctx->d[2]) = uint16_t(ctx->d[2] - 2);
    KR_TRY(effect(board, ctx, Kr_02ED76));
  }
  movem_pop<4>(board, ctx, 7, OBJECT_KEEPS);
  return rts(ctx);
}
