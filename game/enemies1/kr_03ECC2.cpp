// Over the player plane after the swoop: the flyer chases while far down
// the screen, then closes in on its target. Locked on here, it dives away.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::gun_flyer;

// The dive's frame, run only in the frame that starts it, from a
// standstill: short of depth 0x10000 the flyer starts to sink at 64 (it
// gains 64 a frame up to 512, and eases to a stop past that depth).
int sKr_03F13A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int32_t z = int32_t(rd32(board, rec + POS_Z));
  if (z <= 0xFFFF) {
    wr32(board, rec + VEL_Z, 64);
    wr32(board, rec + POS_Z, uint32_t(z + 64));
  }
  KR_TRY(kr::flyer_course::steer(board, ctx, rd8(board, rec + COURSE), 0x3F17C));
  return kr::flyer_draw::in_air<kr::flyer_draw::IN_AIR>(board, ctx);
}

}  // namespace

int Kr_03ECC2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + LOCKED)) {
    wr32(board, rec + STATE_ROUTINE, kr::rising::DIVE_AWAY);
    wr32(board, rec + VEL_Z, 0);
    const uint32_t s = rd32(board, rec + SPEED);
    wr32(board, rec + SPEED, s + uint32_t(int32_t(s) >> 1) + uint32_t(int32_t(s) >> 2));
    return sKr_03F13A(board, ctx);
  }
  if (rd32(board, rec + POS_Y) > kr::rising::CHASE_ROW) return kr::flyer_course::sKr_03ED1C(board, ctx);
  wr32(board, rec + STATE_ROUTINE, kr::rising::CLOSE_IN);
  return Kr_03ECDE(board, ctx);
}
