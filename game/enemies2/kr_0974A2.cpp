// The hinge's four sprite frames for a new opening: shut, fully open, or
// growing with the opening at its own rate per sprite.
#include "game/enemies2/kr_hinged_object.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0974A2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hinge;
  constexpr uint8_t OPEN_FRAMES[4] = {5, 6, 8, 6};
  constexpr uint16_t RATES[4] = {20, 24, 33, 24};
  const uint32_t rec = ctx->a[4];
  const uint16_t o = rd16(board, rec + OPEN);
  w(ctx->d[0]) = o;
  if (o == rd16(board, rec + OPEN_DONE)) return rts(ctx);
  if (o == 0) {
    for (uint32_t k = 0; k < 4; k++) wr16(board, rec + FRAMES + 2 * k, 0);
  } else if (o == FULLY_OPEN) {
    for (uint32_t k = 0; k < 4; k++) wr8(board, rec + FRAMES + 2 * k, OPEN_FRAMES[k]);
  } else {
    w(ctx->d[1]) = o;
    for (uint32_t k = 0; k < 4; k++) {
      ctx->d[0] = uint32_t(o) * RATES[k];
      wr16(board, rec + FRAMES + 2 * k, uint16_t(ctx->d[0]));
    }
  }
  return rts(ctx);
}
