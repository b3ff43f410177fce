// Queues a move of D1.w + 1 palette colours from offset D0.w toward the
// colour words at A0, by at most D2.w per component each frame.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_002CCA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::pal;
  return produce(board, ctx, TOWARD, sum);
}
