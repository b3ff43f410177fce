// Ground object on layer 3 with the caller's zoom word, drawn as a zoomed definition.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02B97C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_covered<tile_member{3, false, ZOOMED_DEFINITION, 0x02B9CA, false}>(board, ctx);
}
