// Offsets in 24.8 units from the layer 1 depth byte, mirrored on a flipped
// screen; Z tells whether D1 is 0.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0A656E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t LAYER1_DEPTH = 0x4000CE, SCREEN_FLIP = 0x4022AF;
  const int32_t e = rd8(board, LAYER1_DEPTH), even = e & 254;
  const bool flip = rd8(board, SCREEN_FLIP) != 0;
  ctx->d[0] = uint32_t(e * (flip ? -355 : 3)) << 8;
  ctx->d[1] = uint32_t(flip ? even : even * 225) << 8;
  ctx->sr = uint16_t((ctx->sr & ~0x1Fu) | (ctx->d[1] == 0 ? CC_Z : 0));
  return rts(ctx);
}
