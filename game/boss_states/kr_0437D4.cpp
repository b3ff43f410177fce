// The heavy shots in flight: once the shoulders have fired, another charge
// while volleys are left, else the pause after the volleys.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The shoulders' heavy-shot and fan B routines, the arms attached and the
// side parts at any depth; no gun, beam or wing piece.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046A5A: return Kr_046A5A(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047042: return Kr_047042(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, true>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, true>(m, c);
    default: return -1;
  }
}

int frame(q7mem_t *m, tvn_ctx_t *c) {
  return sweep_frame<false, carries<MODE_BRAKE, MODE_APPROACH_8, MODE_APPROACH_32>, tail_cover{}, parts>(m, c);
}

// A shoulder whose charge flash the charge state would draw.
bool flashes(q7mem_t *m, const tvn_ctx_t *c, const shoulders::side &s) {
  return alive(m, c, s.slot) && !wrecked(m, c, s);
}

}  // namespace
}  // namespace kr::boss::states

int Kr_0437D4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  const uint32_t rec = ctx->a[4];
  const uint16_t d = difficulty(board);
  if (requests_pending(board, ctx)) return frame(board, ctx);
  const uint16_t left = uint16_t(rd16(board, rec + VOLLEY_COUNT) - 1);
  wr16(board, rec + VOLLEY_COUNT, left);
  if (int16_t(left) < 0) {
    set_state(board, ctx, STATE_VOLLEY_PAUSE);
    set_mode(board, ctx, MODE_APPROACH_8);
    set_timer(board, ctx, uint16_t(60 - d));
    if (timer_ran_out(board, ctx)) return -1;
    return frame(board, ctx);
  }
  set_state(board, ctx, STATE_CHARGE);
  set_mode(board, ctx, MODE_BRAKE);
  charge_set_up(board, ctx);
  if (timer_ran_out(board, ctx)) {
    set_state(board, ctx, STATE_VOLLEYS);
    set_requests(board, ctx, HEAVY_SHOTS);
  } else if (flashes(board, ctx, kr::shoulders::LEFT) || flashes(board, ctx, kr::shoulders::RIGHT)) {
    // The charge flash is the charge state's own.
    return -1;
  }
  return frame(board, ctx);
}
