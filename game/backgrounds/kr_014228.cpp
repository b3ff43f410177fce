// Floor program, first state: counts its delay down, then resets the
// raster tables.
#include "game/backgrounds/kr_floor.h"

int Kr_014228(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  if (floor::count_down(board, ctx)) {
    KR_TRY(call(board, ctx, 0x014236, Kr_009DFC));
    floor::next(board, ctx, 0x01423E);
  }
  return rts(ctx);
}
