// The title logo's offsets from both depth bytes: D0 and D1 for layer 2,
// D2 and D3 for layer 3, in 24.8 units; mirrored on a flipped screen.
#include "game/system/kr_title.h"
#include "native/kr_routines.h"

int Kr_0ABAF4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  const uint8_t c = layer2_depth(board), e = layer3_depth(board);
  const int16_t s = flipped(board) ? -1 : 1;
  ctx->d[0] = offset(c, int16_t(175 * s));
  ctx->d[1] = offset(c >> 1, int16_t(226 * s));
  ctx->d[2] = offset(e, int16_t(171 * s));
  ctx->d[3] = offset(e >> 1, int16_t(226 * s));
  return kr::rts(ctx);
}
