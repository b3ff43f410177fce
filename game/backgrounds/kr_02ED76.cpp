// An unzoomed sprite for the draw routine at 0x032542 (always interpreted), at
// a screen position and depth key the caller has worked out.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_02ED76(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  emit_preprojected<NO_ZOOM, 0x032542>(board, ctx);
  return kr::rts(ctx);
}
