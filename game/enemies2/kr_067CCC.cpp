// An attached part orbiting its base point at its angle, drawn in one of
// sixteen directions: projected when deep, flat near the players' plane.
#include "game/objects/kr_angles.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t ANGLE = 66, BASE_X = 104, BASE_Y = 108, BASE_Z = 380, POINT_X = 112, POINT_Y = 116;
constexpr uint32_t SPRITE = 0xC35CE;
}  // namespace

int Kr_067CCC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::angles;
  const uint32_t rec = ctx->a[4];
  const uint8_t a = rd8(board, rec + ANGLE);
  kr::b(ctx->d[0]) = a;
  kr::b(ctx->d[1]) = a;
  // Each table read leaves its return address just below the stack.
  wr32(board, ctx->a[7] - 4, 0x067CD8);
  ctx->a[0] = COSINE;
  const int32_t cos = cosine(board, a);
  ctx->d[2] = uint32_t(16 * cos);
  ctx->d[0] = uint32_t(20 * cos) + rd32(board, rec + BASE_X);
  wr32(board, rec + POINT_X, ctx->d[0]);
  kr::b(ctx->d[0]) = a;
  wr32(board, ctx->a[7] - 4, 0x067CEE);
  ctx->a[0] = SINE;
  const int32_t sin = sine(board, a);
  ctx->d[2] = uint32_t(16 * sin);
  ctx->d[0] = uint32_t(20 * sin) + rd32(board, rec + BASE_Y);
  wr32(board, rec + POINT_Y, ctx->d[0]);
  ctx->a[0] = SPRITE;
  ctx->d[4] = 0;
  const uint32_t turned = uint32_t(a) + 8;
  ctx->d[5] = (turned & 0xFF00) | ((turned & 0xFF) >> 4);
  ctx->d[0] = uint32_t(int32_t(rd32(board, rec + POINT_X)) >> 8);
  ctx->d[1] = uint32_t(int32_t(rd32(board, rec + POINT_Y)) >> 8);
  ctx->d[2] = uint32_t(int32_t(rd32(board, rec + BASE_Z)) >> 8);
  if (int32_t(ctx->d[2]) > 256) {
    kr::w(ctx->d[3]) = 0x58;
    KR_TRY(kr::call(board, ctx, 0x067D3C, Kr_029B76));
  } else {
    kr::w(ctx->d[3]) = 0x18;
    KR_TRY(kr::call(board, ctx, 0x067D30, Kr_02DA84));
  }
  return kr::rts(ctx);
}
