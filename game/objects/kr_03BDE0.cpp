// A burst's second phase: ten frames of its fragments alone, then the free.
#include "game/objects/kr_particles.h"

int Kr_03BDE0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::burst::phase_2(board, ctx); }
