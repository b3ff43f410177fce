// Fan B's wait: at its end both shoulders' fan B is requested.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The guns' plain bodies (the right gun with everything), the shoulders'
// fan B routines and the arms attached; the side parts run whatever their
// routines.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_FULL>(m, c);
    case 0x046A5A: return Kr_046A5A(m, c);
    case 0x047042: return Kr_047042(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    default: return -1;
  }
}

constexpr tail_cover COVER{.sides_by_slot = true};

}  // namespace
}  // namespace kr::boss::states

int Kr_043838(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  if (timer_ran_out(board, ctx)) {
    set_state(board, ctx, STATE_FANS);
    set_requests(board, ctx, FANS_B);
  }
  return sweep_frame<false, attack_modes, COVER, parts>(board, ctx);
}
