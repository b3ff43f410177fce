// Whether any of an object's child slots is in use, and the first that is.
#include "game/objects/kr_particles.h"

int Kr_03CDE2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::child::any_in_use(board, ctx); }
