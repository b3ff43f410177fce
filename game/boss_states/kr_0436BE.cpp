// The sweep goes on until the shoulders' bursts are over; then the short
// sweep starts in the same frame.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// Only the side parts, at any depth: a gun, shoulder, arm, beam or wing
// piece present gives up.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x047A70: return sides::side_body<sides::LEFT, true>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, true>(m, c);
    default: return -1;
  }
}

constexpr tail_cover COVER{};

}  // namespace
}  // namespace kr::boss::states

int Kr_0436BE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  if (requests_pending(board, ctx)) return sweep_frame<false, attack_modes, COVER, parts>(board, ctx);
  set_state(board, ctx, STATE_SHORT_SWEEP);
  set_timer(board, ctx, uint16_t(16 - difficulty(board)));
  return short_sweep_step<false, true, COVER, parts>(board, ctx);
}
