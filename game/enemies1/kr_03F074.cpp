// After the take-off: sinking to depth 0x6000 while the heading turns to
// the course; once on it the flyer speeds up by three quarters and cruises.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_ground_variants.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03F074(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground_flyer;
  const uint32_t rec = ctx->a[4];
  const uint32_t z = rd32(board, rec + POS_Z);
  if (z <= 0x6000) wr32(board, rec + POS_Z, z + 128);
  const uint8_t course = rd8(board, rec + COURSE);
  KR_TRY(kr::flyer_course::turn_heading(board, ctx, 0x600, 0x3F098));
  if (rd8(board, rec + HEADING) != course) {
    KR_TRY(kr::call(board, ctx, 0x3F0A8, Kr_03EF06));
  } else {
    wr32(board, rec + STATE_ROUTINE, CRUISE);
    wr32(board, rec + VEL_Z, 0);
    const uint32_t s = rd32(board, rec + SPEED);
    wr32(board, rec + SPEED, s + uint32_t(int32_t(s) >> 1) + uint32_t(int32_t(s) >> 2));
    KR_TRY(cruise_steps(board, ctx));
  }
  return kr::flyer_draw::in_air<kr::ground_flyer::AIRBORNE>(board, ctx);
}
