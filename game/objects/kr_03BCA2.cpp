// A burst's frame: a fragment thrown every second frame while the head moves.
#include "game/objects/kr_particles.h"

int Kr_03BCA2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::burst::frame(board, ctx); }
