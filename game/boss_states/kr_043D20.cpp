// The third phase's chase: the body heads for the target player's x at the
// chosen height until it is within six units of it or its time is up, then
// the attack selector takes over.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::phase3;

// The chase meets the first phase's attached parts and the side parts.
int boss_tick_44304_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x045944: return Kr_045944(m, c);
    case 0x0464F4: return late::right_gun_attached(m, c);
    case 0x046134: return Kr_046134(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046B56: return late::left_shoulder_unrequested(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047140: return late::right_shoulder_unrequested(m, c);
    case 0x0474E8: return kr::arms::sKr_0474E8(m, c);
    case 0x047764: return kr::arms::sKr_047764(m, c);
    case 0x047A70: return kr::sides::sKr_047A70(m, c);
    case 0x047C96: return kr::sides::sKr_047C96(m, c);
    default: return -1;
  }
}

int boss_tick_44304(q7mem_t *m, tvn_ctx_t *c) {
  return tick<carries<MODE_BRAKE, MODE_APPROACH_8>, boss_tick_44304_part>(m, c);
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
