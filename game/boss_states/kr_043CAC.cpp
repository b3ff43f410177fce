// The second phase's last hold, 48 frames on the plane while the side parts
// settle; then the third phase starts with the attack selector's wait.
#include "game/boss_core/kr_boss_body.h"
#include "game/boss_core/kr_boss_dispatch.h"
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

// The parts that may still be about: the right gun and shoulder flying off,
// the side parts settled or settling, the wing pieces drifting off.
int hold_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x04688C: return Kr_04688C(m, c);
    case 0x04745C: return Kr_04745C(m, c);
    case 0x047A70: return kr::sides::sKr_047A70(m, c);
    case 0x047C6C: return kr::sides::settle_step<kr::sides::RIGHT>(m, c);
    case 0x047C96: return kr::sides::sKr_047C96(m, c);
    case 0x0453E0: return Kr_0453E0(m, c);
    case 0x045542: return Kr_045542(m, c);
    case 0x04569A: return Kr_04569A(m, c);
    case 0x0457F2: return Kr_0457F2(m, c);
    default: return -1;
  }
}

}  // namespace

int Kr_043CAC(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (phase3::count(board, ctx) >= 0) return tail<carries<MODE_BRAKE, MODE_CONSTANT>, hold_part>(board, ctx);
  wr16(board, rec + PHASE_FRAMES, 0);
  wr16(board, rec + ATTACK_CYCLE, 0xFFFF);
  phase3::to_selector(board, ctx);
  return Kr_043DBE(board, ctx);
}
