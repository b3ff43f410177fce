// The pause after a cycle; then a new point, half the target player's x
// and a height that depends on the difficulty and the cycle, and the
// flight toward it starts in the same frame.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::opening;

constexpr uint32_t FLIGHT_SPEED = 256;
constexpr uint32_t POINT_Y = 0x7000, SECOND_FLIGHT_LOWER = 0x1000;

}  // namespace

int Kr_043544(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (!run_down(m, c)) return monitor_and_tail<attack_modes, pause_parts, tail_cover{.body_on_plane = false}>(m, c);

  wr32(m, rec + STATE_ROUTINE, FLIGHT);
  wr32(m, rec + MOVEMENT_MODE, MODE_APPROACH_8);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = uint32_t(at(m, rd32(m, rec + TARGET_RECORD) + POS_X) >> 1);
  wr32(m, rec + TARGET_POINT_X, c->d[2]);
  c->d[3] = POINT_Y - uint32_t(uint16_t(difficulty(m) << 8));
  if (rd16(m, rec + ATTACK_CYCLE) == 2) c->d[3] += SECOND_FLIGHT_LOWER;
  wr32(m, rec + TARGET_POINT_Y, c->d[3]);
  KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_00AFA4));
  c->d[1] = FLIGHT_SPEED;
  KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_04B638));
  wr32(m, rec + TARGET_VELOCITY_X, c->d[0]);
  wr32(m, rec + TARGET_VELOCITY_Y, c->d[1]);
  return Kr_0435AA(m, c);
}
