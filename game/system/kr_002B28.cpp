// Empties the palette queue without applying it.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_002B28(q7mem_t *board, tvn_ctx_t *ctx) {
  wr32(board, kr::pal::QUEUE_PTR, kr::pal::QUEUE);
  return kr::rts(ctx);
}
