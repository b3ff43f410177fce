// The hold on the players' plane, 24 frames from the arrival; then both
// side parts start sliding out and the wait for the first of them follows
// at once.
#include "game/boss_states/kr_boss_second_phase.h"
#include "native/kr_routines.h"

int Kr_043C6C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states::second;
  const uint32_t rec = ctx->a[4];
  const uint16_t t = uint16_t(rd16(board, rec + STATE_TIMER) - 1);
  wr16(board, rec + STATE_TIMER, t);
  if (int16_t(t) < 0) {
    wr32(board, rec + kr::object::STATE_ROUTINE, SLIDE_WAIT);
    wr32(board, rec + LEFT_SIDE + PART_ROUTINE, 0x0479E0);
    wr32(board, rec + RIGHT_SIDE + PART_ROUTINE, 0x047C06);
    slid_out_test(board, ctx);
  }
  return slide_tail(board, ctx);
}
