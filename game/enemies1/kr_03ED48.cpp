// The reversal: the flyer turns round until it moves up the screen again,
// and then speeds up by half.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03ED48(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3ED4C, Kr_03F2E8));
  if (int32_t(rd32(board, rec + VEL_Y)) >= 0) {
    wr32(board, rec + STATE_ROUTINE, kr::rising::CLIMB_BACK);
    const uint32_t s = rd32(board, rec + SPEED);
    wr32(board, rec + SPEED, s + uint32_t(int32_t(s) >> 1));
  }
  return kr::flyer_course::sKr_03ED90(board, ctx);
}
