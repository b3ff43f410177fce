// The climb to the players' plane: the depth speed eases by an eighth of the
// gap toward depth / 16, held within 128..448, until the depth is 0; the
// next frame starts the hold on the plane.
#include "game/boss_states/kr_boss_late_parts.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

constexpr uint32_t PLANE_HOLD = 0x043C6C;
constexpr uint16_t PLANE_HOLD_FRAMES = 24;
constexpr uint32_t SLOWEST = 128, FASTEST = 448;
constexpr uint32_t SPRITES_RETURN = 0x043C52;

// The parts left after the descent: the right gun and shoulder flying off,
// the side parts drawn, the wing pieces drifting off.
int boss_finish_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x04688C: return Kr_04688C(m, c);
    case 0x04745C: return Kr_04745C(m, c);
    case 0x047A70: return late::side_drawn<kr::sides::LEFT>(m, c);
    case 0x047C96: return late::side_drawn<kr::sides::RIGHT>(m, c);
    case 0x0453E0: return Kr_0453E0(m, c);
    case 0x045542: return Kr_045542(m, c);
    case 0x04569A: return Kr_04569A(m, c);
    case 0x0457F2: return Kr_0457F2(m, c);
    default: return -1;
  }
}

using boss_finish_modes = carries<MODE_BRAKE, MODE_APPROACH_8, MODE_APPROACH_32, MODE_CONSTANT>;

}  // namespace

int Kr_043C14(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint32_t z = rd32(board, rec + kr::object::POS_Z);
  ctx->d[0] = z;
  if (z == 0) {
    wr32(board, rec + kr::object::STATE_ROUTINE, PLANE_HOLD);
    wr16(board, rec + STATE_TIMER, PLANE_HOLD_FRAMES - 1);
  } else {
    uint32_t s = z >> 4;
    if (s < SLOWEST) s = SLOWEST;
    if (s > FASTEST) s = FASTEST;
    const uint32_t vz = rd32(board, rec + VEL_Z);
    ctx->d[0] = vz + uint32_t(int32_t(s - vz) >> 3);
    wr32(board, rec + VEL_Z, ctx->d[0]);
    const uint32_t nz = z - ctx->d[0];
    if (int32_t(nz) < 0) {
      wr32(board, rec + kr::object::POS_Z, 0);
    } else {
      wr32(board, rec + kr::object::POS_Z, nz);
      KR_TRY(kr::call(board, ctx, SPRITES_RETURN, Kr_04589A));
    }
  }
  return tail<boss_finish_modes, boss_finish_part>(board, ctx);
}
