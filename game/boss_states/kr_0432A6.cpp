// The ride in: the body sinks in with the ground until it passes the line
// where the next state takes it down.
#include "game/boss_states/kr_boss_opening.h"
#include "native/kr_routines.h"

int Kr_0432A6(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::boss;
  using namespace kr::boss::states;
  using namespace kr::boss::states::opening;
  // The frame of the hand-over is left to the interpreter.
  if (at(m, c->a[4] + POS_Y) <= RIDE_IN_ABOVE) return -1;
  ride(m, c);
  return tail_to_body<carries<MODE_CONSTANT, MODE_GLIDE, MODE_APPROACH_8, MODE_APPROACH_32>>(m, c);
}
