// Clears both power levels and the level reset flag.
#include "game/objects/kr_player_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_02691A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + player::LEVEL_RESET_FLAG, 0);
  wr16(board, rec + player::SHOT_LEVEL, 0);
  wr16(board, rec + player::LASER_LEVEL, 0);
  return rts(ctx);
}
