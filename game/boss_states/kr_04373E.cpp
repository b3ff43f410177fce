// The heavy-shot charge's set-up, then the charge's first frame.
#include "game/boss_states/kr_boss_attacks.h"

int Kr_04373E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  charge_set_up(board, ctx);
  KR_TRY(charge_step(board, ctx));
  // The callers have just stored the brake.
  return sweep_frame<false, carries<MODE_BRAKE>, ALOFT_BODY, aloft_parts>(board, ctx);
}
