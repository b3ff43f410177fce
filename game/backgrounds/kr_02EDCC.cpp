// A zoomed frame-table frame at a screen position and depth key the caller has
// worked out.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_02EDCC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  emit_preprojected<CALLER_ZOOM, DRAW_ZOOMED_TABLE_FRAME>(board, ctx);
  return kr::rts(ctx);
}
