// The star field's fifth state: on to the steady state.
#include "game/system/kr_star_field.h"

int Kr_0AAEF8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  wr32(board, ctx->a[4] + STATE_ROUTINE, STEADY);
  return kr::rts(ctx);
}
