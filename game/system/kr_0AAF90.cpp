// The camera position as the star field follows it: each high word rounded
// to a multiple of 0x400.
#include "game/system/kr_star_field.h"

int Kr_0AAF90(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  for (uint32_t k = 0; k < 3; k++) {
    kr::w(ctx->d[0]) = uint16_t((rd16(board, CAMERA[k]) + 512) & 0xFC00);
    wr16(board, axis(ctx->a[4], ROUNDED, k), uint16_t(ctx->d[0]));
  }
  return kr::rts(ctx);
}
