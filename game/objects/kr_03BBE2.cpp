// A burst's first frame: its head, its emission velocity, then the frame.
#include "game/objects/kr_particles.h"

int Kr_03BBE2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::burst::start(board, ctx); }
