// Smoke emitter: the second part's puff.
#include "game/enemies1/kr_smoke_emitter.h"
#include "native/kr_routines.h"

int Kr_04AB70(q7mem_t *board, tvn_ctx_t *ctx) { return kr::smoke::trail_puff(board, ctx); }
