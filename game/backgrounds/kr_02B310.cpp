// Ground object on layer 3 (the flyers' shadows), drawn as a zoomed frame of the frame table.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02B310(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground;
  return emit_covered<tile_member{3, true, ZOOMED_TABLE_FRAME, 0x02B35E, true}>(board, ctx);
}
