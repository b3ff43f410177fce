// Layer 1's offset list: a sprite of one frame of a frame list, moved with
// the layer.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02A2D4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_on_layer<1, kr::draw::ONE_FRAME, zoom::none, refused::keep_a1>(board, ctx);
}
