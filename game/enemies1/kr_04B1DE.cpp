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
    ctx->d[0] = sx16(rd16(m, rec + SCREEN_X));
    ctx->d[1] = sx16(rd16(m, rec + SCREEN_Y));
    KR_TRY(call(m, ctx, RETURN_UNREAD, Kr_04B4F6));
    const uint8_t target = uint8_t(ctx->d[0]);
    wr8(m, rec + TURRET_TARGET, target);
    wr16(m, rec + TURRET_DISTANCE, uint16_t(ctx->d[1]));
    KR_TRY(turn_toward(m, ctx, rec + BARREL_ANGLE, target, BARREL_TURN, rec + BARREL_FRAME, rec + BARREL_FRAME_PREV));
    if (delay_ran_out(m, rec + TURRET_DELAY) && on_target(target, rd16(m, rec + BARREL_ANGLE))) {
      const bool far = rd16(m, rec + TURRET_DISTANCE) > 112;
      const bool in_y = uint16_t(rd16(m, rec + SCREEN_Y) + 16) <= 136;
      const bool in_x = uint16_t(rd16(m, rec + SCREEN_X) + 112) <= 224;
      if (far && in_y && in_x) return -1;  // fires: left to the interpreter
      wr16(m, rec + TURRET_DELAY, uint16_t(28 - difficulty(m)));
    }
  }
  return frame(m, ctx);
}
