// The boss waits out its timer, then goes on to the gun launch.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The guns' and shoulders' plain bodies (the right gun with its wreck
// award), the arms attached and the side parts below the players' plane.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_FULL>(m, c);
    case 0x046B56: return plain_shoulder<shoulders::LEFT>(m, c);
    case 0x047140: return plain_shoulder<shoulders::RIGHT>(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, false>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, false>(m, c);
    default: return -1;
  }
}

}  // namespace
}  // namespace kr::boss::states

int Kr_0435F4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  if (timer_ran_out(board, ctx)) {
    set_state(board, ctx, STATE_LAUNCH);
    return Kr_043604(board, ctx);
  }
  return monitor_frame<attack_modes, ALOFT_BODY, parts>(board, ctx);
}
