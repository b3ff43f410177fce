// A group of definitions projected from its world position at full size (D4
// cleared once it is in).
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_029E20(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  return emit_projected(board, ctx, {true, position::divided, NO_ZOOM, DRAW_ZOOMED_GROUP});
}
