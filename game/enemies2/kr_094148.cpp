// Two cycling colour windows of a large object: fifteen colours sliding
// down a ROM table at half a step a frame, and one colour stepping up
// another.
#include "native/kr_routines.h"
#include "native/kr_helpers.h"

int Kr_094148(q7mem_t *board, tvn_ctx_t *ctx) {
  constexpr uint32_t CYCLE_INDEX_A = 108, CYCLE_INDEX_B = 112;
  constexpr uint32_t WINDOW_A = 0x09419E, WINDOW_B = 0x0941F8;
  const uint32_t rec = ctx->a[4];
  const uint32_t a = rec + CYCLE_INDEX_A, b = rec + CYCLE_INDEX_B;

  ctx->a[0] = WINDOW_A + 2 * kr::sx16(rd16(board, a));
  kr::w(ctx->d[1]) = 14;
  kr::w(ctx->d[0]) = 0x4884;
  KR_TRY(kr::call(board, ctx, 0x094160, Kr_002C50));
  ctx->a[0] = WINDOW_B + 2 * kr::sx16(rd16(board, b));
  kr::w(ctx->d[1]) = 0;
  kr::w(ctx->d[0]) = 0x493C;
  KR_TRY(kr::call(board, ctx, 0x094178, Kr_002C50));

  const uint32_t ia = rd32(board, a) - 0x8000;
  wr32(board, a, int32_t(ia) < 0 ? (28u << 16 | (ia & 0xFFFF)) : ia);
  const uint32_t ib = rd32(board, b) + 0x8000;
  wr32(board, b, int16_t(ib >> 16) > 4 ? (ib & 0xFFFF) : ib);
  return kr::rts(ctx);
}
