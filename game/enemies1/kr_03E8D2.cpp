// The gun flyer's firing run: the turret keeps aiming and animating while
// the flyer glides, for 32 frames; then firing stops and it steers away.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E8D2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3E8D6, Kr_03F2E8));
  animate_gun(board, rec);
  const uint8_t count = rd8(board, rec + FIRE_COUNT);
  wr8(board, rec + FIRE_COUNT, uint8_t(count + 1));
  if (count == 32) {
    set_state(board, rec, 0x03E910);
    wr8(board, rec + FIRE_CLOCK, SET);
    KR_TRY(kr::flyer_course::steer_course(board, ctx, 0x3E90C));
  } else {
    kr::flyer_motion::coast(board, rec);
  }
  return Kr_03F4EA(board, ctx);
}
