// Fills an object's first free child slot for the kind in D6.w.
#include "game/objects/kr_particles.h"

int Kr_03CDFC(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::child::take(board, ctx); }
