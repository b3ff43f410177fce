// The heavy-shot charge: the shoulders' muzzles flash while the boss brakes,
// then both heavy shots are requested.
#include "game/boss_states/kr_boss_attacks.h"

int Kr_043770(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  KR_TRY(charge_step(board, ctx));
  return sweep_frame<false, attack_modes, ALOFT_BODY, aloft_parts>(board, ctx);
}
