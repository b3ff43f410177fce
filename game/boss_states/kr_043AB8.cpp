// The second phase's entry: every part attack request dropped, a quarter
// off the body's speed and a sideways kick prepared for the next state.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

inline constexpr int32_t KICK_X = 896;

// The left shoulder's end as this copy carries it: the frame its timer
// runs out, which starts the fall, is the interpreter's.
int left_shoulder_end(q7mem_t *m, tvn_ctx_t *c) {
  using namespace shoulders;
  if (run_down(m, field(LEFT, c, TIMER))) return -1;
  return shoulders::body<LEFT, NO_AWARD>(m, c);
}

// The right gun with everything, the left shoulder's end, the right
// shoulder's plain body without its wreck or loss, the left arm's explode
// wait and the right arm attached; the side parts run whatever their
// routines, below the players' plane only.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_FULL>(m, c);
    case 0x046DBC: return left_shoulder_end(m, c);
    case 0x047140: return shoulders::body<shoulders::RIGHT, shoulders::NO_AWARD>(m, c);
    case 0x047682: return Kr_047682(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    default: return -1;
  }
}

constexpr tail_cover COVER{.body_on_plane = false, .sides_by_slot = true, .sides_on_plane = false};

}  // namespace
}  // namespace kr::boss::states

int Kr_043AB8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + TARGET_VELOCITY_X, uint32_t(KICK_X));
  wr32(board, rec + TARGET_VELOCITY_Y, kr::sx8(rd8(board, kr::RNG_STATE)));
  set_state(board, ctx, STATE_KICK);
  set_mode(board, ctx, MODE_GLIDE);
  set_requests(board, ctx, 0);
  for (uint32_t v : {VEL_X, VEL_Y}) {
    const int32_t s = int32_t(rd32(board, rec + v));
    wr32(board, rec + v, uint32_t(s) - uint32_t(s >> 2));
  }
  set_timer(board, ctx, 7);
  return tail<carries<MODE_GLIDE>, parts, COVER>(board, ctx);
}
