// Flat list G: a sprite drawn by 0x032422, at the caller's zoom.
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02DA44(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flat;
  return emit_flat<G, kr::draw::DRAW_032422, zoom::caller, refused::keep_a1>(board, ctx);
}
