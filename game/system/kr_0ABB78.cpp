// The title logo's offsets from the layer 3 depth byte alone, the odd depth
// adding a whole unit to D1; mirrored on a flipped screen.
#include "game/system/kr_title.h"
#include "native/kr_routines.h"

int Kr_0ABB78(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  const uint8_t e = layer3_depth(board);
  const int32_t half = int32_t(e >> 1) * 226 + int32_t(e & 1) * 256;
  const bool flip = flipped(board);
  ctx->d[0] = offset(e, flip ? -131 : 211);
  ctx->d[1] = uint32_t((flip ? -half : half) * 256);
  return kr::rts(ctx);
}
