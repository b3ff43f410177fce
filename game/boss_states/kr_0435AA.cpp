// The flight to the new point; the arrival is left to the interpreter.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_0435AA(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  using namespace kr::boss::states::opening;
  const uint32_t rec = c->a[4];
  const uint32_t dx = rd32(m, rec + TARGET_POINT_X) - rd32(m, rec + POS_X) + ARRIVED_WITHIN;
  const uint32_t dy = rd32(m, rec + TARGET_POINT_Y) - rd32(m, rec + POS_Y) + ARRIVED_WITHIN;
  if (dx <= 2 * ARRIVED_WITHIN && dy <= 2 * ARRIVED_WITHIN) return -1;
  return monitor_and_tail<carries<MODE_APPROACH_8>, flight_parts, tail_cover{.body_on_plane = false}>(m, c);
}
