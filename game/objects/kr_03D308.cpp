// A ring of markers around the current object from a table: each entry's
// offset turned by the angle in D0, its start frame turned with it.
#include "game/objects/kr_angles.h"
#include "game/objects/kr_markers.h"
#include "native/kr_routines.h"

int Kr_03D308(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::markers;
  const uint32_t parent = ctx->a[4];
  ctx->a[2] = angles::SINE;
  ctx->d[6] = parent + object::POS_X;
  const uint8_t a = uint8_t(ctx->d[0]);
  w(ctx->d[7]) = rd16(board, ctx->a[0]);
  ctx->a[0] += 2;
  do {
    w(ctx->d[0]) = a;
    if (!place(board, ctx, 0x3D320)) return rts(ctx);
    const uint32_t rec = ctx->a[1];
    wr8(board, rec + object::SPAWN_PARAM, rd8(board, ctx->a[0]));
    wr8(board, rec + object::SPAWN_PARAM + 1, rd8(board, parent + object::SPRITE_ATTR + 1));
    wr8(board, rec + object::SPAWN_PARAM + 2, uint8_t(ctx->d[1]));
    wr8(board, rec + object::SPAWN_PARAM + 3, uint8_t(a + rd8(board, ctx->a[0] + 1)));
    const int32_t x = int16_t(rd16(board, ctx->a[0] + 2)), y = int16_t(rd16(board, ctx->a[0] + 4));
    const int32_t s = angles::sine(board, a), c = angles::cosine(board, a);
    // 32-bit sums of the word products, which may wrap, as the 68k's do.
    wr32(board, rec + object::POS_X, uint32_t(int32_t(uint32_t(c * x) - uint32_t(s * y)) >> 6));
    wr32(board, rec + object::POS_Y, uint32_t(int32_t(uint32_t(s * x) + uint32_t(c * y)) >> 6));
    ctx->a[0] += 6;
  } while (w(ctx->d[7]) = uint16_t(ctx->d[7] - 1), uint16_t(ctx->d[7]) != 0xFFFF);
  return rts(ctx);
}
