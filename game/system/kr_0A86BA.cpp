// The sprite row: 14 sprites zoomed in x and y, 16 apart from x D0 on. Each
// request finds the registers as the row does: they are kept around it.
#include "game/system/kr_scene_sprites.h"

int Kr_0A86BA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint16_t ALL_DATA = 0x00FF;
  constexpr uint16_t SPRITES = 14, SPACING = 16;
  ctx->d[6] = SPRITES - 1;
  do {
    movem_push<4>(board, ctx, 7, ALL_DATA);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02EE20));
    movem_pop<4>(board, ctx, 7, ALL_DATA);
    w(ctx->d[0]) = uint16_t(ctx->d[0] + SPACING);
    w(ctx->d[6]) = uint16_t(ctx->d[6] - 1);
  } while (uint16_t(ctx->d[6]) != 0xFFFF);
  return rts(ctx);
}
