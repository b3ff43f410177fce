// Layer 0's offset list: a sprite of one frame of a frame list, moved with
// the layer.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02A1D4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_on_layer<0, kr::draw::ONE_FRAME, zoom::none, refused::keep_a1>(board, ctx);
}
