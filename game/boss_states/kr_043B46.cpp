// The second phase's glide under the first phase's check; at its end the
// body's hit points are capped and the phase's count stops, and the boss
// waits for its guns (0x043B5C's code).
#include "game/boss_states/kr_boss_late_parts.h"
#include "game/boss_states/kr_boss_phase_monitor.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

constexpr uint32_t WAIT_STATE = 0x043B7A;
constexpr int16_t HP_CAP = 2339;

// The glide meets every part of the first phase's end, and the right gun
// once let go.
int boss_finish_43b46_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0464F4: return late::right_gun_below(m, c);
    case 0x046852: return late::right_gun_release(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x0474E8: return kr::arms::sKr_0474E8(m, c);
    case 0x047764: return kr::arms::sKr_047764(m, c);
    case 0x047A70: return kr::sides::sKr_047A70(m, c);
    case 0x047C96: return kr::sides::sKr_047C96(m, c);
    default: return -1;
  }
}

int boss_finish_43b46(q7mem_t *m, tvn_ctx_t *c) {
  return tail<carries<MODE_GLIDE, MODE_BRAKE>, boss_finish_43b46_part>(m, c);
}

}  // namespace

int Kr_043B46(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t t = uint16_t(rd16(board, rec + STATE_TIMER) - 1);
  wr16(board, rec + STATE_TIMER, t);
  if (int16_t(t) >= 0) {
    KR_TRY(phase_monitor(board, ctx));
    return boss_finish_43b46(board, ctx);
  }
  if (int16_t(rd16(board, rec + kr::object::HIT_POINTS)) > HP_CAP)
    wr16(board, rec + kr::object::HIT_POINTS, uint16_t(HP_CAP));
  wr32(board, rec + kr::object::STATE_ROUTINE, WAIT_STATE);
  wr32(board, rec + MOVEMENT_MODE, MODE_GLIDE);
  wr16(board, rec + PHASE_FRAMES, 0xFFFF);
  wr8(board, rec + ATTACK_REQUESTS, 0);
  return boss_finish_43b46(board, ctx);
}
