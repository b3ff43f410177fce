// Layer 3's offset list: a sprite of one definition, moved with the layer.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02A454(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_on_layer<3, kr::draw::ONE_DEFINITION, zoom::none, refused::a1_write_pointer>(board, ctx);
}
