// Closes the shot hit-box table: the count word becomes the index of the
// last entry written, -1 for none.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_02561E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::hits;
  kr::w(ctx->d[0]) = uint16_t((int32_t(rd32(board, WRITE_PTR) - TABLE) >> ENTRY_SHIFT) - 1);
  wr16(board, COUNT, uint16_t(ctx->d[0]));
  return kr::rts(ctx);
}
