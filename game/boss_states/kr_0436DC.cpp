// The short sweep after the bursts; at its end the side test picks the
// heavy shots.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The guns' bodies and bursts (the right gun attached only, without its
// wreck award), the shoulders' fan A, heavy-shot routines and plain bodies,
// the arms attached, the side parts at any depth, the body's animated
// sprites in the beam slot and the wing pieces' spawn and drift.
int parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x045944: return Kr_045944(m, c);
    case 0x045968: return Kr_045968(m, c);
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_ATTACHED>(m, c);
    case 0x046134: return guns::armed<guns::RIGHT, RIGHT_GUN_ATTACHED>(m, c);
    case 0x046158: return guns::burst_step<guns::RIGHT, RIGHT_GUN_ATTACHED>(m, c);
    case 0x0469CA: return fan_a_wait<shoulders::LEFT>(m, c);
    case 0x0469F2: return fan_a_step<shoulders::LEFT>(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046B56: return plain_shoulder<shoulders::LEFT>(m, c);
    case 0x046FB0: return fan_a_wait<shoulders::RIGHT>(m, c);
    case 0x046FD8: return fan_a_step<shoulders::RIGHT>(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047140: return plain_shoulder<shoulders::RIGHT>(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, true>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, true>(m, c);
    case 0x04589A:
    case 0x0458EA:
    case 0x045336:
    case 0x0453E0:
    case 0x045498:
    case 0x045542:
    case 0x045632:
    case 0x04569A:
    case 0x04578A:
    case 0x0457F2: return part_routine(m, c, routine);
    default: return -1;
  }
}

}  // namespace
}  // namespace kr::boss::states

int Kr_0436DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  return short_sweep_step<true, false, tail_cover{}, parts>(board, ctx);
}
