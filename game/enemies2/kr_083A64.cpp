// A short flash at a point: drawn on the first 19 calls, one frame every
// four, while the counter keeps counting.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_083A64(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint32_t POINT_X = 100, POINT_Y = 104;
  const uint32_t rec = ctx->a[4];
  const uint16_t count = rd16(board, rec + HIT_FLASH);
  const uint16_t next = uint16_t(count + 1);
  wr16(board, rec + HIT_FLASH, next);
  if (int16_t(count) >= 19) return rts(ctx);
  ctx->d[0] = rd32(board, rec + POINT_X);
  ctx->d[1] = rd32(board, rec + POINT_Y);
  ctx->d[3] = 12;
  ctx->a[0] = 0xC056C;
  w(ctx->d[5]) = uint16_t(int16_t(next) >> 2);  // a signed count
  KR_TRY(call(board, ctx, 0x083A8C, Kr_02D784));
  return rts(ctx);
}
