// A fountain's frame in depth: it and its fragments settle on the scroll.
#include "game/objects/kr_particles.h"

int Kr_03C200(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::fountain::frame(board, ctx, kr::particles::fountain::DEPTH); }
