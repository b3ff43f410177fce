// Waits for both guns' bursts to end, then arms the shoulders' fans and
// starts the fan delay's count in the same frame.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_0434C4(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  if (!rd8(m, rec + ATTACK_REQUESTS)) {
    wr32(m, rec + STATE_ROUTINE, FANS_DUE);
    wr32(m, rec + MOVEMENT_MODE, MODE_BRAKE);
    c->a[0] = LEFT_FAN_A;
    KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_046914));
    c->a[0] = RIGHT_FAN_A;
    KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_046EFA));
    wr16(m, rec + STATE_TIMER, uint16_t(12 - (difficulty(m) >> 2)));
    fans_due_step(m, c);
  }
  return waiting_tail(m, c);
}
