// Tests the four points of the extending arm against the players'
// bullet-hit boxes.
#include "game/enemies2/kr_element_objects.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_095A74(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::elements;
  constexpr uint32_t TEST_RETURN = 0x095A88;
  const uint32_t d7 = ctx->d[7];
  ctx->a[3] = ctx->a[4] + REACH_POINTS;
  for (uint32_t k = 0; k < REACH_POINT_COUNT; k++) {
    ctx->d[0] = rd32(board, ctx->a[3]);
    ctx->d[1] = rd32(board, ctx->a[3] + 4);
    ctx->a[3] += 8;
    KR_TRY(call(board, ctx, TEST_RETURN, Kr_0258D8));
  }
  ctx->d[7] = d7;
  return rts(ctx);
}
