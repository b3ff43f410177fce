// Layer 0's offset list: a sprite of a group of definitions, moved with the
// layer.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02A194(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_on_layer<0, kr::draw::DEFINITION_GROUP, zoom::none, refused::keep_a1>(board, ctx);
}
