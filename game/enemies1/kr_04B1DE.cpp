// Ground turret aiming: the barrel follows the nearer player; firing is
// left to the interpreter.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

int Kr_04B1DE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::ground_gunner;
  using namespace kr::ground_gunner::turret;
  q7mem_t *m = board;
  const uint32_t rec = ctx->a[4];
  if (!rd8(m, rec + LOCK_MASKS) && !rd8(m, rec + LOCK_MASKS + 2)) {
    uint8_t target;
    KR_TRY(aim(m, ctx, BARREL, BARREL_TURN, &target));
    if (delay_ran_out(m, rec + TURRET_DELAY) && on_target(target, rd16(m, rec + BARREL_ANGLE)))
      KR_TRY(fire_or_reload(m, ctx, TURRET_DISTANCE, TURRET_DELAY, FIRES_WITHIN));
  }
  return frame(m, ctx);
}
