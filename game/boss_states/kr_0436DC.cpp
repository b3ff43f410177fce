// The short sweep after the bursts; at its end the side test picks the
// heavy shots.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// Those of the pause after the heavy shots, the arms attached and the side
// parts at any depth besides.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, true>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, true>(m, c);
    default: return fan_a_parts(m, c, routine);
  }
}

}  // namespace
}  // namespace kr::boss::states

int Kr_0436DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  return short_sweep_step<true, false, tail_cover{}, parts>(board, ctx);
}
