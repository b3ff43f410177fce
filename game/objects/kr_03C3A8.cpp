// A spray's first frame: set-up, its first fragment, and the fragments drawn.
#include "game/objects/kr_particles.h"

int Kr_03C3A8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::spray::first_frame(board, ctx); }
