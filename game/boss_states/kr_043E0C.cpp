// The twin beam held at full strength for 56 frames; then the second beam
// of cycle 3, or aimed bursts while a side part is lost.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

int Kr_043E0C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states::phase3;
  if (count(board, ctx) >= 0) return tick<brake_only, beam_state_part>(board, ctx);
  if (int16_t(rd16(board, ctx->a[4] + ATTACK_CYCLE)) == 3) return Kr_0440D2(board, ctx);
  if (side_part_lost(board, ctx)) return Kr_043F72(board, ctx);
  // What follows a first-cycle beam with both side parts whole is the interpreter's.
  return -1;
}
