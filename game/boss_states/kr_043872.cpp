// The pause after the fans, then the end of the attack: the guns' return,
// fan B or another sweep.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// No gun, shoulder, arm, beam or wing piece; the side parts run whatever
// their routines.
int parts(q7mem_t *, tvn_ctx_t *, uint32_t) { return -1; }

constexpr tail_cover COVER{.sides_by_slot = true};

}  // namespace
}  // namespace kr::boss::states

int Kr_043872(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  if (!timer_ran_out(board, ctx)) return sweep_frame<false, attack_modes, COVER, parts>(board, ctx);
  if (guns_return_due(board, ctx)) {
    guns_return_set_up(board, ctx);
    // The return state's first frame: its timer cannot run out yet, and it
    // does not sweep.
    timer_ran_out(board, ctx);
    return monitor_frame<attack_modes, COVER, parts>(board, ctx);
  }
  if (both_shoulders_wrecked(board, ctx)) {
    fan_b_set_up(board, ctx);
    if (timer_ran_out(board, ctx)) return -1;
    return sweep_frame<false, attack_modes, COVER, parts>(board, ctx);
  }
  sweep_set_up(board, ctx);
  return Kr_0436A4(board, ctx);
}
