// Steering toward a course: the velocity eases toward angle D6 at speed D2
// by 5/128 of the difference per frame, then moves the object.
#include "game/objects/kr_angles.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

int Kr_0845F6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  const uint8_t angle = uint8_t(ctx->d[6]);
  const int32_t speed = int16_t(ctx->d[2]);
  // Each table word is read by a subroutine.
  wr32(board, ctx->a[7] - 4, 0x0845FE);
  const int32_t tx = (int32_t(angles::cosine(board, angle) >> 10) * speed) >> 4;
  wr32(board, ctx->a[7] - 4, 0x08461E);
  const int32_t ty = (int32_t(angles::sine(board, angle) >> 10) * speed) >> 4;
  ctx->a[0] = angles::SINE;
  const uint32_t vx = rd32(board, rec + VEL_X), vy = rd32(board, rec + VEL_Y);
  const int32_t dx = int32_t(uint32_t(tx) - vx), dy = int32_t(uint32_t(ty) - vy);
  const uint32_t nvx = vx + uint32_t(dx >> 7) + uint32_t(dx >> 5);
  const uint32_t nvy = vy + uint32_t(dy >> 5) + uint32_t(dy >> 7);
  wr32(board, rec + VEL_X, nvx);
  wr32(board, rec + VEL_Y, nvy);
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + nvx);
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + nvy);
  ctx->d[0] = nvx;
  ctx->d[1] = nvy;
  ctx->d[3] = uint32_t(dy >> 7);
  return rts(ctx);
}
