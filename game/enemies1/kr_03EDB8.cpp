// Waiting for the turret to come on target; then the firing run starts,
// its clock at 1.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EDB8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3EDBC, Kr_03F2E8));
  if (uint8_t(ctx->d[7])) {
    wr32(board, rec + STATE_ROUTINE, kr::rising::FIRING_RUN);
    wr16(board, rec + FIRE_CLOCK, 1);
    wr16(board, rec + TIMER, 5);
  }
  return kr::flyer_course::sKr_03ED90(board, ctx);
}
