// The rise: the body eases up to its fighting depth, drawn with its two
// animated sprites on the way.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_043368(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  using namespace kr::boss::states::opening;
  KR_TRY(rise_step(m, c));
  return state_tail<carries<MODE_GLIDE, MODE_APPROACH_8, MODE_APPROACH_32, MODE_BRAKE>, dispatcher_parts>(m, c);
}
