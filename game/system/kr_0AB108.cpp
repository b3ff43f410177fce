// One star sprite written downward into the raw sprite output, while the
// write pointer is above the list's limit.
#include "game/system/kr_star_field.h"

int Kr_0AB108(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  const uint32_t bound = rd32(board, SPRITE_LIST_LIMIT) + SPRITE_LIMIT_MARGIN;
  if (ctx->a[0] <= bound) {
    ctx->d[1] = bound;
    return kr::rts(ctx);
  }
  const uint8_t scale = rd8(board, ctx->a[2] + uint16_t(ctx->d[3]));
  kr::w(ctx->d[1]) = uint16_t(rd16(board, TILES + 2 * (scale / 16)) + rd16(board, TILE_BASE));
  ctx->a[0] -= SPRITE_ENTRY;
  kr::w(ctx->d[0]) = uint16_t((ctx->d[0] - 8) & 0xFFF);
  kr::w(ctx->d[2]) = uint16_t((ctx->d[2] - 8) & 0xFFF);
  const uint32_t e = ctx->a[0];
  wr16(board, e, uint16_t(ctx->d[1]));
  wr16(board, e + 2, 0);
  wr16(board, e + 4, uint16_t(ctx->d[2]));
  wr16(board, e + 6, uint16_t(ctx->d[0]));
  wr16(board, e + 8, uint16_t(0x98 | (rd8(board, ctx->a[4] + COUNTER) & 6)));
  return kr::rts(ctx);
}
