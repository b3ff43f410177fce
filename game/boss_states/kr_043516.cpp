// Waits for both shoulders' fans to end and counts the attack cycle; the
// pause follows in the same frame. The end of the third cycle is left to
// the interpreter.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_043516(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + ATTACK_REQUESTS)) return waiting_tail(m, c);
  const uint16_t cycle = uint16_t(rd16(m, rec + ATTACK_CYCLE) + 1);
  if (cycle > 2) return -1;
  wr16(m, rec + ATTACK_CYCLE, cycle);
  wr32(m, rec + STATE_ROUTINE, PAUSE);
  wr16(m, rec + STATE_TIMER, uint16_t(10 - (difficulty(m) >> 1)));
  return Kr_043544(m, c);
}
