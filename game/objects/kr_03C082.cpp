// A fountain's frame on the player plane.
#include "game/objects/kr_particles.h"

int Kr_03C082(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::fountain::frame(board, ctx, kr::particles::fountain::PLANE); }
