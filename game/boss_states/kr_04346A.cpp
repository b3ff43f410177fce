// The approach: the body flies down to its first attack point; there the
// guns are armed for their bursts and the first attack state starts.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss::states;

using parts = carries<0x045336, 0x0453E0, 0x045498, 0x045542, 0x045632, 0x04569A, 0x04578A, 0x0457F2, 0x04589A,
                      0x0458EA, 0x045944, 0x045CF8, 0x046134, 0x0464F4, 0x0469CA, 0x0469F2, 0x046AE4, 0x046B56,
                      0x046FB0, 0x046FD8, 0x0470CE, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96>;

}  // namespace

// Compares only y, as a signed value, with the height Kr_04341E stored; x plays no part in the
// arrival. Until then a frame changes no state here, and on arrival the set-up runs once and
// control falls into Kr_0434AA in the same frame.
int Kr_04346A(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + TARGET_POINT_Y);
  if (at(m, rec + POS_Y) < int32_t(c->d[0]))
    return monitor_and_tail<carries<MODE_BRAKE, MODE_APPROACH_8, MODE_APPROACH_32, MODE_GLIDE>, parts>(m, c);

  wr16(m, rec + ATTACK_CYCLE, 0);
  wr32(m, rec + STATE_ROUTINE, BURSTS_DUE);
  wr32(m, rec + MOVEMENT_MODE, MODE_BRAKE);
  c->a[0] = LEFT_GUN_ARMED;
  // A gun with negative hit points keeps its current routine; zero still counts as armed. A0 is
  // loaded either way.
  if (int16_t(rd16(m, rec + LEFT_GUN + PART_HP)) >= 0) wr32(m, rec + LEFT_GUN + PART_ROUTINE, c->a[0]);
  c->a[0] = RIGHT_GUN_ARMED;
  if (int16_t(rd16(m, rec + RIGHT_GUN + PART_HP)) >= 0) wr32(m, rec + RIGHT_GUN + PART_ROUTINE, c->a[0]);
  // Higher difficulty shortens the wait: 20 gives 64 - 10 = 54. Only D0's low word changes.
  kr::w(c->d[0]) = uint16_t(64 - (difficulty(m) >> 1));
  wr16(m, rec + STATE_TIMER, uint16_t(c->d[0]));
  return Kr_0434AA(m, c);
}
