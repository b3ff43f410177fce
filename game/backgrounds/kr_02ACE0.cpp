// Ground object on layer 0, drawn as a zoomed frame of the frame table.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02ACE0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_covered<tile_member{0, true, ZOOMED_TABLE_FRAME, 0x02AD2E, false}>(board, ctx);
}
