// The third phase's chase: the body heads for the target player's x at the
// chosen height until it is within six units of it or its time is up, then
// the attack selector takes over.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::phase3;

int boss_tick_44304(q7mem_t *m, tvn_ctx_t *c) {
  return tick<carries<MODE_BRAKE, MODE_APPROACH_8>, attached_parts>(m, c);
}

}  // namespace

int Kr_043D20(q7mem_t *board, tvn_ctx_t *ctx) {
  const bool ends = chase_near(board, ctx) || (on_screen(board, ctx) && count(board, ctx) < 0);
  if (!ends) {
    KR_TRY(chase_step(board, ctx));
    return boss_tick_44304(board, ctx);
  }
  to_selector(board, ctx);
  if (count(board, ctx) < 0) return -1;
  return boss_tick_44304(board, ctx);
}
