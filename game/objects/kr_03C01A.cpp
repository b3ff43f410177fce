// A fountain on the player plane starts: set-up, then its first frame.
#include "game/objects/kr_particles.h"

int Kr_03C01A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::particles::fountain;
  return start(board, ctx, ON_PLANE, PLANE);
}
