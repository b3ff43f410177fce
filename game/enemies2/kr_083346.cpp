// The direction from a point below-left of the object to its target, kept
// at 232 or less.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_083346(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint32_t DIRECTION = 168, DIRECTION_LOW = 169;
  const uint32_t rec = ctx->a[4];
  // The position is loaded by a subroutine.
  wr32(board, ctx->a[7] - 4, 0x08334C);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[0] -= 0x4800;
  ctx->d[1] -= 7680;
  ctx->d[2] = rd32(board, ctx->a[1] + POS_X);
  ctx->d[3] = rd32(board, ctx->a[1] + POS_Y);
  KR_TRY(call(board, ctx, 0x08336E, Kr_00AFA4));
  const uint8_t dir = uint8_t(ctx->d[0]);
  wr8(board, rec + DIRECTION, dir);
  wr8(board, rec + DIRECTION_LOW, 0);
  w(ctx->d[0]) = dir;
  if (dir > 231) wr8(board, rec + DIRECTION, 232);
  return rts(ctx);
}
