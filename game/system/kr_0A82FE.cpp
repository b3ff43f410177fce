// The pre-projected composite object with its seven-frame effect in front of
// it, and the colours of the effect or of the plain object queued with it.
#include "game/system/kr_scene_sprites.h"

int Kr_0A82FE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  movem_push<4>(board, ctx, 7, OBJECT_KEEPS);
  bool drawn = false;
  KR_TRY(projected_object<true>(board, ctx, drawn));
  const int16_t effect = int16_t(rd16(board, EFFECT_COUNT));
  if (!drawn || effect >= EFFECT_FRAMES || refused(ctx)) {
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0A9772));
  } else {
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0A9754));
    w(ctx->d[2]) = uint16_t(ctx->d[2] - 2);
    w(ctx->d[3]) = EFFECT_COLOUR;
    KR_TRY(request(board, ctx, Kr_02ED76, uint16_t(effect), 0x0C65CE));
    KR_TRY(request(board, ctx, Kr_02ED76, uint16_t(effect), 0x0C65FE));
    wr16(board, EFFECT_COUNT, uint16_t(effect + 1));
  }
  movem_pop<4>(board, ctx, 7, OBJECT_KEEPS);
  return rts(ctx);
}
