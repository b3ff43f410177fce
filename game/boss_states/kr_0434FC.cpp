// The fan delay: when the count runs out both shoulders fire fan A.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_0434FC(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss::states::opening;
  fans_due_step(m, c);
  return attack_tail(m, c);
}
