// Fan B in flight: once both shoulders have fired, the pause after the fans.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// No gun, shoulder, arm, beam or wing piece; the side parts run whatever
// their routines.
int parts(q7mem_t *, tvn_ctx_t *, uint32_t) { return -1; }

}  // namespace
}  // namespace kr::boss::states

int Kr_04384E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  const uint16_t d = difficulty(board);
  if (requests_pending(board, ctx))
    return sweep_frame<false, attack_modes, tail_cover{.sides_by_slot = true}, parts>(board, ctx);
  set_state(board, ctx, STATE_FAN_PAUSE);
  set_mode(board, ctx, MODE_APPROACH_32);
  set_timer(board, ctx, uint16_t(60 - d));
  return Kr_043872(board, ctx);
}
