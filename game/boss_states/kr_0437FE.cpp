// The pause after the heavy-shot volleys, then the end of the attack.
#include "game/boss_states/kr_boss_attacks.h"

namespace kr::boss::states {
namespace {

// The guns' bodies and bursts (the right gun attached only, without its
// wreck award), the shoulders' fan A, heavy-shot routines and plain bodies,
// the body's animated sprites in the beam slot and the wing pieces' spawn
// and drift; the arms and side parts run whatever their routines.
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

constexpr tail_cover COVER{.arms_by_slot = true, .sides_by_slot = true};

// The sweep frame as this file's own routine.
int tail_4387a(q7mem_t *m, tvn_ctx_t *c) { return sweep_frame<true, attack_modes, COVER, parts>(m, c); }

}  // namespace
}  // namespace kr::boss::states

int Kr_0437FE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::states;
  if (!timer_ran_out(board, ctx)) return tail_4387a(board, ctx);
  // Of the attack's ends only another sweep is carried here.
  if (guns_return_due(board, ctx)) return -1;
  if (both_shoulders_wrecked(board, ctx)) return -1;
  sweep_set_up(board, ctx);
  sweep_timer_step(board, ctx);
  return tail_4387a(board, ctx);
}
