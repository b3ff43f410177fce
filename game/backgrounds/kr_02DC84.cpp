// Flat list H: a sprite of one definition zoomed per axis.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02DC84(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<H, kr::draw::XY_ZOOMED_DEFINITION, zoom::caller, refused::a1_write_pointer>(board, ctx);
}
