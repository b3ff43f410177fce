// The sweep from side to side; at the end of its time the shoulders' bursts
// are requested.
#include "game/boss_states/kr_boss_attacks.h"

int Kr_0436A4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  sweep_timer_step(board, ctx);
  return sweep_frame<false, attack_modes, ALOFT_BODY, aloft_parts>(board, ctx);
}
