// The gun launch: the guns fly off on their own, the boss stops and waits
// until a flight is over; then the sweep starts.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The guns' launches, flights and plain bodies (the right gun with its
// wreck award), the shoulders' heavy-shot routines and plain bodies, the
// arms attached and the side parts below the players' plane.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0459EE: return Kr_0459EE(m, c);
    case 0x045A16: return guns::sKr_045A16<>(m, c);
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0461DE: return Kr_0461DE(m, c);
    case 0x046206: return guns::sKr_046206<>(m, c);
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_FULL>(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x046B56: return plain_shoulder<shoulders::LEFT>(m, c);
    case 0x047140: return plain_shoulder<shoulders::RIGHT>(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, false>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, false>(m, c);
    default: return -1;
  }
}

int frame(q7mem_t *m, tvn_ctx_t *c) { return monitor_frame<attack_modes, ALOFT_BODY, parts>(m, c); }

uint16_t status(q7mem_t *m, const tvn_ctx_t *c, uint32_t slot) { return rd16(m, c->a[4] + slot + PART_STATUS); }

}  // namespace
}  // namespace kr::boss::states

int Kr_043604(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  const uint32_t rec = ctx->a[4];
  // The left gun decides while it lives, else the right one; with both
  // lost the sweep starts at once.
  const bool left = alive(board, ctx, LEFT_GUN);
  if (left || alive(board, ctx, RIGHT_GUN)) {
    if (status(board, ctx, left ? LEFT_GUN : RIGHT_GUN) == ATTACHED) {
      set_state(board, ctx, STATE_LAUNCH);
      hand_out(board, ctx, LEFT_GUN, LEFT_GUN_LAUNCH, 0x043630);
      hand_out(board, ctx, RIGHT_GUN, RIGHT_GUN_LAUNCH, 0x043638);
      wr32(board, rec + VEL_X, 0);
      wr32(board, rec + VEL_Y, 0);
      return frame(board, ctx);
    }
    if (status(board, ctx, LEFT_GUN) != FLIGHT_DONE && status(board, ctx, RIGHT_GUN) != FLIGHT_DONE)
      return frame(board, ctx);
  }
  wr16(board, rec + ATTACK_CYCLE, 0);
  wr8(board, rec + SWEEP_SIDE, rd8(board, kr::RNG_STATE));
  wr32(board, rec + TARGET_POINT_X, 0);
  // Fan B, the choice with both shoulders wrecked, is the interpreter's here.
  if (both_shoulders_wrecked(board, ctx)) return -1;
  sweep_set_up(board, ctx);
  return Kr_0436A4(board, ctx);
}
