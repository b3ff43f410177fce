// The wait for the side parts' slide-out: once either is out the second
// phase's last hold begins.
#include "game/boss_states/kr_boss_second_phase.h"
#include "native/kr_routines.h"

int Kr_043C8C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states::second;
  slid_out_test(board, ctx);
  return slide_tail(board, ctx);
}
