// Flat list F: a sprite drawn by 0x032542.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02D844(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<F, kr::draw::DRAW_032542, zoom::none, refused::a1_write_pointer>(board, ctx);
}
