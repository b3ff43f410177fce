// The first attack: when the count runs out both guns fire their burst.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_0434AA(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states::opening;
  if (run_down(m, c)) {
    wr32(m, c->a[4] + STATE_ROUTINE, BURSTS_WAIT);
    wr8(m, c->a[4] + ATTACK_REQUESTS, BURSTS);
  }
  return attack_tail(m, c);
}
