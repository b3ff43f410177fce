// Cosine of the 10-bit angle in D0: the sine a quarter turn further on.
#include "game/system/kr_geometry.h"
#include "native/kr_routines.h"

int Kr_00A454(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::geo::sine_of_quadrant(board, ctx, ((ctx->d[0] >> 8) + 1) & 3);
}
