// A zoomed definition projected from its world position, zoomed by the
// caller's D4.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_029F3A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  return emit_projected(board, ctx, {true, position::divided, CALLER_ZOOM, DRAW_ZOOMED_DEFINITION});
}
