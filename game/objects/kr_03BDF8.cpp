// A burst throws its next fragment from the head, into the first free slot.
#include "game/objects/kr_particles.h"

int Kr_03BDF8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::particles::burst::emit(board, ctx); }
