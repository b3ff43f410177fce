// Ground object on layer 2, drawn as a zoomed frame.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02B07C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_covered<tile_member{2, true, ZOOMED_FRAME, 0x02B0CA, false}>(board, ctx);
}
