// Opens the frame's shot hit-box table: empty, written from its start.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_02560E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::hits;
  wr16(board, COUNT, 0xFFFF);
  wr32(board, WRITE_PTR, TABLE);
  return kr::rts(ctx);
}
