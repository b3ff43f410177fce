// Scripted ground enemy moving with the gun mode by difficulty: reads the
// script whenever no command runs, standing at a hold.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

int Kr_04ADA2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground_gunner::scripted;
  return moving<kr::script::commands::zero_only>(board, ctx, MOVING_RULE, true);
}
