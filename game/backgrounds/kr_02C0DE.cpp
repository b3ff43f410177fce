// Ground object on the plane under it, drawn as a zoomed frame of the frame
// table.
#include "game/backgrounds/kr_ground_planes.h"

int Kr_02C0DE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_on_plane<ZOOMED_TABLE_FRAME, 0x02C13A>(board, ctx);
}
