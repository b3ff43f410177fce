// The gun flyer drawn in the air below the player plane, then its lock tail.
#include "game/enemies1/kr_flyer_draw.h"
#include "native/kr_routines.h"

int Kr_03F344(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_draw;
  return in_air<IN_AIR>(board, ctx);
}
