// The title logo's offsets that its zoom task follows: D0 from the layer 2
// depth byte, D1 from the layer 3 one; mirrored on a flipped screen.
#include "game/system/kr_title.h"
#include "native/kr_routines.h"

int Kr_0ABC4E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  const bool flip = flipped(board);
  ctx->d[0] = offset(layer2_depth(board), flip ? -135 : 215);
  ctx->d[1] = offset(layer3_depth(board), flip ? -131 : 211);
  return kr::rts(ctx);
}
