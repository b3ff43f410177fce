// The gun flyer drawn near the ground, in the frame of its phase, then its
// lock tail.
#include "game/enemies1/kr_flyer_draw.h"
#include "native/kr_routines.h"

int Kr_03F436(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_draw;
  return near_ground<NEAR_GROUND>(board, ctx);
}
