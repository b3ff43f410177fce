// A frame-table frame zoomed in x and y apart, at a screen position and depth
// key the caller has worked out.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_02EE20(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  emit_preprojected<CALLER_ZOOM, DRAW_XY_ZOOMED_TABLE_FRAME>(board, ctx);
  return kr::rts(ctx);
}
