// The box shot's first frame: its animation and flash start over.
#include <initializer_list>

#include "game/enemies1/kr_enemy_shots.h"
#include "native/kr_routines.h"

int Kr_049B1E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shots::box;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + kr::object::STATE_ROUTINE, FLYING);
  for (uint32_t field : {kr::object::HIT_FLASH, STEP, STEP_TIMER}) wr16(board, rec + field, 0);
  return Kr_049B32(board, ctx);
}
