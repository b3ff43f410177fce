// The end of the first phase's attacks: a short glide, then each living gun
// flies back and the body stops.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// Only the arms attached and the side parts at any depth: a gun, shoulder,
// beam or wing piece present gives up.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, true>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, true>(m, c);
    default: return -1;
  }
}

}  // namespace
}  // namespace kr::boss::states

int Kr_043936(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  const uint32_t rec = ctx->a[4];
  if (timer_ran_out(board, ctx)) {
    set_state(board, ctx, STATE_GUNS_BACK);
    hand_out(board, ctx, LEFT_GUN, LEFT_GUN_RETURN, 0x04394C);
    hand_out(board, ctx, RIGHT_GUN, RIGHT_GUN_RETURN, 0x043954);
    wr32(board, rec + VEL_X, 0);
    wr32(board, rec + VEL_Y, 0);
  }
  return monitor_frame<carries<MODE_GLIDE, MODE_BRAKE>, tail_cover{}, parts>(board, ctx);
}
