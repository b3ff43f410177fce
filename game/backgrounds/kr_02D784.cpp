// Flat list F: a sprite of one frame of a frame list.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02D784(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<F, kr::draw::ONE_FRAME, zoom::none, refused::a1_write_pointer>(board, ctx);
}
