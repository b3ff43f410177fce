// Ground object on layer 1, drawn as a zoomed definition.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02AD64(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_covered<tile_member{1, true, ZOOMED_DEFINITION, 0x02ADB2, false}>(board, ctx);
}
