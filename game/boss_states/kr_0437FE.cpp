// The pause after the heavy-shot volleys, then the end of the attack.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The arms and side parts run whatever their routines.
constexpr tail_cover COVER{.arms_by_slot = true, .sides_by_slot = true};

// The sweep frame as this file's own routine.
int tail_4387a(q7mem_t *m, tvn_ctx_t *c) { return sweep_frame<true, attack_modes, COVER, fan_a_parts>(m, c); }

}  // namespace
}  // namespace kr::boss::states

int Kr_0437FE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  if (!timer_ran_out(board, ctx)) return tail_4387a(board, ctx);
  // Of the attack's ends only another sweep is carried here.
  if (guns_return_due(board, ctx)) return -1;
  if (both_shoulders_wrecked(board, ctx)) return -1;
  sweep_set_up(board, ctx);
  sweep_timer_step(board, ctx);
  return tail_4387a(board, ctx);
}
