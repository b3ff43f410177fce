// Queues a copy of colours into palette RAM: D1.w + 1 colour words at A0
// for palette offset D0.w.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_002C50(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::pal;
  return produce(board, ctx, COPY, sum);
}
