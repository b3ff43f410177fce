// Floor program: the raster tables in use, reset.
#include "game/backgrounds/kr_floor.h"

int Kr_014258(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  wr8(board, lines::RASTER_TABLES_ON, 255);
  KR_TRY(call(board, ctx, 0x014262, Kr_009DFC));
  floor::next(board, ctx, 0x01426A);
  return rts(ctx);
}
