// A zoomed frame-table frame at the screen position the caller gives, sorted
// by the depth divisor of its z and zoomed by the caller's D4.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_029A60(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  return emit_projected(board, ctx, {true, position::kept, CALLER_ZOOM, DRAW_ZOOMED_TABLE_FRAME});
}
