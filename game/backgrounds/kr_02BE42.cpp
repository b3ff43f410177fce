// Ground object on the plane under it, drawn as a zoomed definition group.
#include "game/backgrounds/kr_ground_planes.h"

int Kr_02BE42(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_on_plane<ZOOMED_GROUP, 0x02BE9E>(board, ctx);
}
