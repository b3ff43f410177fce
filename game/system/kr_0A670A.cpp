// Moves the live ones of the first A2 - 16 particle records of the
// presentation screen: the x acceleration grows by 1 and the y acceleration
// falls by 3 each frame, and each particle grows 3 older.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

// v += its acceleration after the acceleration itself has changed by da;
// the position by the new v.
void accelerate(q7mem_t *m, uint32_t r, uint32_t pos, uint32_t vel, uint32_t acc, int32_t da) {
  wr32(m, r + acc, rd32(m, r + acc) + uint32_t(da));
  wr32(m, r + vel, rd32(m, r + vel) + rd32(m, r + acc));
  wr32(m, r + pos, rd32(m, r + pos) + rd32(m, r + vel));
}

}  // namespace

int Kr_0A670A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::presentation;
  const uint16_t live = rd16(board, local(ctx, LIVE_PARTICLES));
  for (uint32_t n = 0; n < live; n++) {
    const uint32_t r = particle(n);
    const uint16_t age = rd16(board, r + P_AGE);
    if (age == FREE_PARTICLE) continue;
    accelerate(board, r, P_X, P_VX, P_AX, 1);
    accelerate(board, r, P_Y, P_VY, P_AY, -3);
    wr16(board, r + P_AGE, uint16_t(age + 3));
  }
  return rts(ctx);
}
