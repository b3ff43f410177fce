// A fountain in depth starts: set-up, then its first frame.
#include "game/objects/kr_particles.h"

int Kr_03C022(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::particles::fountain;
  return start(board, ctx, IN_DEPTH, DEPTH);
}
