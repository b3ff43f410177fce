// Smoke emitter: the body puffs.
#include "game/enemies1/kr_smoke_emitter.h"
#include "native/kr_routines.h"

int Kr_04AAF4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::smoke::body_puffs(board, ctx); }
