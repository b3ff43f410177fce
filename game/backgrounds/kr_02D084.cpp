// Flat list D: a sprite of one definition zoomed per axis.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02D084(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<D, kr::draw::XY_ZOOMED_DEFINITION, zoom::caller, refused::keep_a1>(board, ctx);
}
