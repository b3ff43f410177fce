// A zoomed sprite for the draw routine at 0x032422 (always interpreted), at a
// screen position and depth key the caller has worked out.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_02EC24(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  emit_preprojected<CALLER_ZOOM, 0x032422>(board, ctx);
  return kr::rts(ctx);
}
