// The twin beam's charge, and the grow in the frame in which it ends.
#include "game/boss_core/kr_boss_beam.h"
#include "native/kr_routines.h"

int Kr_044FE8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::beam::charge(board, ctx); }
