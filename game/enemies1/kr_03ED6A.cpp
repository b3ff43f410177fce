// The climb back: turning on until the flyer's y speed reaches 384.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03ED6A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3ED6E, Kr_03F2E8));
  if (int32_t(rd32(board, rec + VEL_Y)) >= 384) wr32(board, rec + STATE_ROUTINE, kr::rising::TAKE_AIM);
  return kr::flyer_course::sKr_03ED90(board, ctx);
}
