// The twin beam fading out by its script, then switched off.
#include "game/boss_core/kr_boss_beam.h"
#include "native/kr_routines.h"

int Kr_0450A2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::beam::fade(board, ctx); }
