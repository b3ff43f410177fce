// Ground object on layer 3, drawn as a zoomed frame.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02B28C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_covered<tile_member{3, true, ZOOMED_FRAME, 0x02B2DA, true}>(board, ctx);
}
