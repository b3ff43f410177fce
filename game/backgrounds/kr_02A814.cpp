// Layer 1's offset list: a sprite of a zoomed frame through the frame
// table, moved with the layer.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02A814(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_on_layer<1, kr::draw::TABLE_ZOOMED_FRAME, zoom::caller, refused::keep_a1>(board, ctx);
}
