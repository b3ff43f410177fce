// Flat list G: a sprite of a group of definitions.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02D9C4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<G, kr::draw::DEFINITION_GROUP, zoom::none, refused::a1_write_pointer>(board, ctx);
}
