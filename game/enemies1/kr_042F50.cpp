// Eight points stored in an object tested against the players.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_042F50(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t PROBE_POINTS = 128, POINTS = 8;
  for (uint32_t k = 0; k < POINTS; k++) {
    const uint32_t p = ctx->a[4] + PROBE_POINTS + 8 * k;
    ctx->d[0] = rd32(board, p);
    ctx->d[1] = rd32(board, p + 4);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0258D8));
  }
  return rts(ctx);
}
