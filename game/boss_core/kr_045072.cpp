// The twin beam growing by two segments a frame, full at nineteen.
#include "game/boss_core/kr_boss_beam.h"
#include "native/kr_routines.h"

int Kr_045072(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::beam::grow(board, ctx); }
