// Flat list H: a sprite of a frame through the frame table zoomed per axis.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02DEC4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<H, kr::draw::TABLE_XY_ZOOMED_FRAME, zoom::caller, refused::a1_write_pointer>(board, ctx);
}
