// A frame-table frame projected from its world position, zoomed by its depth:
// the emitter most objects draw with.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_029BD8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::depth;
  return emit_projected(board, ctx, {true, position::divided, zoom_table(ZOOM_TABLE), DRAW_ZOOMED_TABLE_FRAME});
}
