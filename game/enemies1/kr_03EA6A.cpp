// The escaping gun flyer steers off along its course, climbing back
// toward the player plane's depth when the course points down the screen,
// until the lock tail frees it outside its box.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03EA6A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + COURSE) & 0x80) {
    const int32_t vz = at(board, rec + VEL_Z);
    if (at(board, rec + POS_Z) < 0x4000) {
      if (vz < 512) wr32(board, rec + VEL_Z, uint32_t(vz + 64));
    } else if (vz > 0) {
      wr32(board, rec + VEL_Z, uint32_t(vz - 64));
    }
    add32(board, rec + POS_Z, rd32(board, rec + VEL_Z));
  }
  KR_TRY(kr::flyer_course::steer_course(board, ctx, 0x3EAB2));
  // The lock tail sets gf_locked from the masked lock long it leaves in D2.
  return kr::flyer_draw::in_air<kr::flyer_draw::IN_AIR>(board, ctx);
}
