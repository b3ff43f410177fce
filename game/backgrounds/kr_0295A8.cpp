// A zoomed frame projected from its world position and zoomed by its depth;
// a request its depth refuses is tried again through the chain's rows while
// the list has room.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_0295A8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  if (try_emit_entry(board, ctx, {true, position::shifted, zoom_table(ZOOM_TABLE), DRAW_ZOOMED_FRAME}))
    return kr::rts(ctx);
  return emit_chain(board, ctx, CHAIN_BLOCKS);
}
